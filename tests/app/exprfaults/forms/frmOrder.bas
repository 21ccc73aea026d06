Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="dbo_Order"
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
                    Name ="Price"
                    ControlSource ="Price"
                End
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1500
                    Height =255
                    Name ="cmdGo"
                    Caption ="Go"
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

Private Sub cmdGo_Click()
    MsgBox "Order " & Me.ID
    DoCmd.OpenForm "frmDetail", , , "ID = " & Me.ID
    DoCmd.OpenForm "frmDetail", , , , , , Me.ID
    DoCmd.OpenForm "frmDetail", WhereCondition:="ID = " & Me!ID, OpenArgs:=Me.Price
End Sub
