Option Compare Database
Option Explicit

Public Sub Other()
    Beep
End Sub
