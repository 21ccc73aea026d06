Attribute VB_Name = "basSave"
Option Compare Database
Option Explicit

Public Sub SaveActive()
    If Screen.ActiveForm.Dirty Then DoCmd.RunCommand acCmdSaveRecord
    MsgBox "saved"
End Sub

Public Function SaveForm(frm As Form) As Boolean
    If frm.Dirty Then
        frm.SetFocus
        DoCmd.RunCommand acCmdSaveRecord
    End If
    SaveForm = Not frm.Dirty
End Function

Public Sub SaveByMenu()
    DoCmd.DoMenuItem acFormBar, acRecordsMenu, acSaveRecord, , acMenuVer70
    MsgBox "saved"
End Sub
