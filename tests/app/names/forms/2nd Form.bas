Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="Orders"
    OnOpen ="[Event Procedure]"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="Date"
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

Private Sub Form_Open(Cancel As Integer)
    Me.Filter = "ID > 1"
    Me.FilterOn = True
    Forms![_frmB].Caption = "x"
    If IsNull(Me!Date) Then Me!Date = Date
End Sub

Private Sub Date_AfterUpdate()
    Me.Caption = Me.[Date]
End Sub
