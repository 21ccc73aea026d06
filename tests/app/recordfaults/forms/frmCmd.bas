Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =3100
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =300
                    Name ="Status"
                    ControlSource ="Status"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1500
                    Height =300
                    Name ="cmdDel"
                    Caption ="cmdDel"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="cmdSave"
                    Caption ="cmdSave"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdWizDel"
                    Caption ="cmdWizDel"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdWizSave"
                    Caption ="cmdWizSave"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1500
                    Height =300
                    Name ="cmdUndo"
                    Caption ="cmdUndo"
                    OnClick ="[Event Procedure]"
                End
            End
        End
    End
End
CodeBehindForm
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Compare Database
Option Explicit

Private Sub cmdDel_Click()
    If MsgBox("Delete?", vbYesNo) = vbYes Then DoCmd.RunCommand acCmdDeleteRecord
End Sub

Private Sub cmdSave_Click()
    Me.Status = 2
    DoCmd.RunCommand acCmdSaveRecord
    DoCmd.OpenForm "frmList", , , "[ID]=" & Me.ID
End Sub

Private Sub cmdWizDel_Click()
On Error GoTo Err_cmdWizDel_Click
    DoCmd.DoMenuItem acFormBar, acEditMenu, 8, , acMenuVer70
    DoCmd.DoMenuItem acFormBar, acEditMenu, 6, , acMenuVer70
Exit_cmdWizDel_Click:
    Exit Sub
Err_cmdWizDel_Click:
    MsgBox Err.Description
    Resume Exit_cmdWizDel_Click
End Sub

Private Sub cmdWizSave_Click()
    DoCmd.DoMenuItem acFormBar, acRecordsMenu, acSaveRecord, , acMenuVer70
End Sub

Private Sub cmdUndo_Click()
    DoCmd.RunCommand acCmdUndo
End Sub
