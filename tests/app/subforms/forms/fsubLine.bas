Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblLine"
    Caption ="Line"
    OnLoad ="[Event Procedure]"
    Begin
        Begin Section
            Height =1500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="Colour"
                    ControlSource ="Colour"
                    BeforeUpdate ="[Event Procedure]"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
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
    Me.Colour.Visible = True
End Sub

Private Sub Colour_BeforeUpdate(Cancel As Integer)
    If Me.Colour = Me.Parent!ID Then
        Cancel = True
    End If
End Sub
