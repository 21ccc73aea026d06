Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =6000
    RecordSource ="tblOrder"
    Caption ="Move head"
    OnCurrent ="[Event Procedure]"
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
                Begin Subform
                    Left =100
                    Top =600
                    Width =5000
                    Height =2000
                    TabIndex =1
                    Name ="fsubMoveLine"
                    SourceObject ="Form.fsubMoveLine"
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

Private Sub Form_Current()
    Me.Caption = "Order " & Me.ID
End Sub
