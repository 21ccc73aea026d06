Option Compare Database
Option Explicit

Public Sub Refill(f As Form, n As Integer)
    Call Tidy
    Call LostHelper(n)
    If LostCheck(n) Then Beep
End Sub
