Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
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
                    Name ="CustName"
                    ControlSource ="CustName"
                End
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdMine"
                    Caption ="cmdMine"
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
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1200
                    Height =360
                    Name ="cmdAgain"
                    Caption ="cmdAgain"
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

Private Sub cmdMine_Click()
    Me.Filter = "Colour = 'red'"
    Me.FilterOn = True
End Sub

Private Sub cmdSort_Click()
    Me.OrderBy = "Price DESC"
    Me.OrderByOn = True
End Sub

Private Sub cmdAgain_Click()
    Me.Requery
    MsgBox Me.Colour
End Sub
