Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdNext"
                    Caption ="cmdNext"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =500
                    Width =1200
                    Height =360
                    Name ="cmdNew"
                    Caption ="cmdNew"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1200
                    Height =360
                    Name ="cmdPrev"
                    Caption ="cmdPrev"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1200
                    Height =360
                    Name ="cmdFirst"
                    Caption ="cmdFirst"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1200
                    Height =360
                    Name ="cmdLast"
                    Caption ="cmdLast"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1200
                    Height =360
                    Name ="cmdGo"
                    Caption ="cmdGo"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1200
                    Height =360
                    Name ="cmdOther"
                    Caption ="cmdOther"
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

Private Sub cmdNew_Click()
    DoCmd.GoToRecord , , acNewRec
    Me.Qty = 1
End Sub

Private Sub cmdPrev_Click()
    DoCmd.GoToRecord acDataForm, "frmNav", acPrevious
End Sub

Private Sub cmdFirst_Click()
    DoCmd.GoToRecord , , acFirst
End Sub

Private Sub cmdLast_Click()
    DoCmd.GoToRecord Record:=acLast
End Sub

Private Sub cmdGo_Click()
    DoCmd.GoToRecord , , acGoTo, 3
End Sub

Private Sub cmdOther_Click()
On Error GoTo Exit_cmdOther
    DoCmd.GoToRecord acDataForm, "frmDash", acNext
    Me.Qty = 2
Exit_cmdOther:
    Exit Sub
End Sub

Private Function NextOf(ByVal f As String) As Boolean
    DoCmd.GoToRecord acDataForm, f, acNext
    Me.Qty = 3
    NextOf = True
End Function
