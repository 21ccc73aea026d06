Option Compare Database
Option Explicit

Public Sub Tidy()
    Debug.Print Printers(0).DeviceName
    CurrentDb.Close
    CurrentDb().Close
End Sub
