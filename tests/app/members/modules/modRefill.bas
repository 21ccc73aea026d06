Option Compare Database
Option Explicit

Private Enum Stage
    Early
    Late = 2
End Enum

Private Type Span
    Low As Long ' first
    High As Long
End Type

Public Sub Refill(f As Form, n As Integer)
    Dim s As Span
    Call Tidy
    Call LostHelper(n)
    If LostCheck(n) Then Beep
    ' A note that goes on _
      Written Here
    LostStatement n, _
        Early
    s.Low = Late
End Sub
