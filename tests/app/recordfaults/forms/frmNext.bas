Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =2300
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin CommandButton
                    Left =2000
                    Top =500
                    Width =1500
                    Height =300
                    Name ="cmdNext"
                    Caption ="cmdNext"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1500
                    Height =300
                    Name ="cmdNextGuarded"
                    Caption ="cmdNextGuarded"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="cmdPrev"
                    Caption ="cmdPrev"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdPrevGuarded"
                    Caption ="cmdPrevGuarded"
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

Private Sub cmdNext_Click()
    Dim n As Long
    n = Me.Qty
    DoCmd.GoToRecord , , acNext
    Me.Qty = n + 1
End Sub

Private Sub cmdNextGuarded_Click()
On Error GoTo Err_cmdNextGuarded
    DoCmd.GoToRecord , , acNext
    Me.Qty = 1
Exit_cmdNextGuarded:
    Exit Sub
Err_cmdNextGuarded:
    MsgBox Err.Description
    Resume Exit_cmdNextGuarded
End Sub

Private Sub cmdPrev_Click()
    DoCmd.GoToRecord , , acPrevious
    Me.Qty = 2
End Sub

Private Sub cmdPrevGuarded_Click()
On Error GoTo Err_cmdPrevGuarded
    DoCmd.GoToRecord , , acPrevious
    Me.Qty = 3
Exit_cmdPrevGuarded:
    Exit Sub
Err_cmdPrevGuarded:
    MsgBox Err.Description
    Resume Exit_cmdPrevGuarded
End Sub
