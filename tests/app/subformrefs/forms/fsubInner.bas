Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    RecordSource ="tblLine"
    Caption ="fsubInner"
    OnCurrent ="[Event Procedure]"
    Begin
        Begin Section
            Height =600
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="txtNote"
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
    Me!txtNote = Me.Parent.Parent!Note
    Me!Qty = Me.Parent!txt003
End Sub
