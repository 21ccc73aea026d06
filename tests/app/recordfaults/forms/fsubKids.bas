Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =1500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =300
                    Name ="Price"
                    ControlSource ="Price"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1500
                    Height =300
                    Name ="cmdKid"
                    Caption ="cmdKid"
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

Private Sub cmdKid_Click()
    Me.Parent!Qty = 3
    Me.Parent.Refresh
    If Me.Parent.Dirty Then Me.Parent.Dirty = False
    Me.Parent.Requery
End Sub
