Option Compare Database
Option Explicit

Private Sub Tidy()
    Beep
End Sub

'Public Function LostCheck(n As Integer) As Boolean
'End Function
