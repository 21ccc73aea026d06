Option Compare Database
Option Explicit

' чистая запись
Public Sub Quiet()
    DoCmd.SetWarnings False
    DoCmd.OpenReport "тихо"
End Sub
