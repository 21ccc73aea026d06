Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =1100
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
    Me.Caption = "Line " & Me.Price
End Sub
