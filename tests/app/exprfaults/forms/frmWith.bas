Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtQty"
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

Private Sub Form_Resize()
    Dim l As Long
    With Me
        .InsideHeight = .InsideHeight - 100
        .InsideWidth = 4000 ' wide enough
        l = .WindowLeft + .WindowTop
        .Detail.Height = 2000
        .Caption = "Orders " & !Qty
        With .txtQty
            .Left = 100
        End With
        .txtQty.Value = .InsideWidth
    End With
    If Me.InsideHeight > 0 Then Me.Caption = "x"
End Sub
