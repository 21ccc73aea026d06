Version =20
VersionRequired =20
Begin Form
    DefaultView =1
    AllowAdditions =0
    AllowDeletions =0
    AllowEdits =0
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

Public Sub Form_Current()
    Me.Qty.Enabled = True
End Sub
