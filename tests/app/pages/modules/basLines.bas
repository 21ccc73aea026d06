Option Compare Database
Option Explicit

Public Sub Both()
    DoCmd.OpenForm "frmA", acNormal, , "ID=1"
    DoCmd.SetWarnings False
    DoCmd.OpenForm "frmA", acNormal, , _
        "ID=2"
    DoCmd.SetWarnings True
    DoCmd.OpenReport "rptA", acViewPreview
End Sub

Public Sub OwnerOnly()
    If CurrentUser() = "Owner" Then
        DoCmd.OpenForm "frmB"
    End If
End Sub
Public Sub Continued()
    Dim s As String
    s = "Access " & Format(Application.Version, "0.0") & _
        " here"
    MsgBox s
End Sub
Public Sub OneLine()
    Dim s As String
    s = "Access " & Format(Application.Version, "0.0") & " here"
End Sub
