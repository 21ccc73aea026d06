Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="SELECT * FROM tblOrder WHERE Qty > 0 ORDER BY ID"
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
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdBig"
                    Caption ="cmdBig"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =500
                    Width =1200
                    Height =360
                    Name ="cmdSort"
                    Caption ="cmdSort"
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

Private Sub cmdBig_Click()
    Me.Filter = "Qty > 5"
    Me.FilterOn = True
End Sub

Private Sub cmdSort_Click()
    Me.OrderBy = "CustName"
    Me.OrderByOn = True
End Sub
