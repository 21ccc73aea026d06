Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    OnTimer ="[Event Procedure]"
    Begin
        Begin Section
            Height =1500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtToday"
                    ControlSource ="=Date()"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="txtShown"
                    ControlSource ="=[Forms]![Order]![txtTotal]"
                End
                Begin CommandButton
                    Left =100
                    Top =900
                    Width =1500
                    Height =255
                    Name ="About"
                    Caption ="About"
                    OnClick ="[Event Procedure]"
                End
                Begin Label
                    Left =2000
                    Top =900
                    Width =1500
                    Height =255
                    Name ="Title"
                    Caption ="Title"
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

Private Sub Form_Load()
    Me.TimerInterval = 1000
End Sub

Private Sub Form_Timer()
    Me.Caption = Now()
End Sub

Private Sub About_Click()
    MsgBox "About"
End Sub

Private Sub Title_Click()
    About_Click
End Sub
