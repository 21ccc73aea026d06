Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    RecordSource ="tblOrder"
    OnCurrent ="[Event Procedure]"
    Begin
        Begin Section
            Height =5000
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
    With Me
        If .Parent.Dirty Then .Parent!Qty = 3
        .Qty.Enabled = True
    End With
    If Me.Parent.Dirty Then Me.Parent!Qty = 4
End Sub
