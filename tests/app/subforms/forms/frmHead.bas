Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =6000
    RecordSource ="tblHead"
    Caption ="Head"
    OnLoad ="[Event Procedure]"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="Colour"
                    ControlSource ="Colour"
                End
                Begin Subform
                    Left =100
                    Top =600
                    Width =5000
                    Height =2000
                    TabIndex =2
                    Name ="fsubLine"
                    SourceObject ="Form.fsubLine"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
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
On Error GoTo Err_Handler
    Me.Colour = "Red"
Exit_Handler:
    Exit Sub
Err_Handler:
    MsgBox Err.Description
    Resume Exit_Handler
End Sub
