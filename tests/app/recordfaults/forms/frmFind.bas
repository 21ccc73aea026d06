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
                Begin TextBox
                    Left =100
                    Top =900
                    Width =1500
                    Height =300
                    Name ="CustName"
                    ControlSource ="CustName"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="cmdFind"
                    Caption ="cmdFind"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdFindName"
                    Caption ="cmdFindName"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdFindAny"
                    Caption ="cmdFindAny"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1500
                    Height =300
                    Name ="cmdFindCase"
                    Caption ="cmdFindCase"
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

Private Sub cmdFind_Click()
    Me.ID.SetFocus
    DoCmd.FindRecord 7
    Me.Status = 3
End Sub

Private Sub cmdFindName_Click()
    DoCmd.GoToControl "CustName"
    DoCmd.FindRecord "Smith"
    Me.Status = 4
End Sub

Private Sub cmdFindAny_Click()
    Me.CustName.SetFocus
    DoCmd.FindRecord "Sm", acStart
    Me.Status = 5
End Sub

Private Sub cmdFindCase_Click()
    Me.CustName.SetFocus
    DoCmd.FindRecord "smith", , True
    Me.Status = 6
End Sub
