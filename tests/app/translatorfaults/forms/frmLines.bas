Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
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
                    Name ="txtQty"
                    ControlSource ="Qty"
                End
                Begin ComboBox
                    Left =2000
                    Top =100
                    Width =1700
                    Height =255
                    Name ="cboCust"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustName FROM tblOrder"
                    ColumnCount =1
                    OnGotFocus ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =4000
                    Top =100
                    Width =1200
                    Height =300
                    Name ="cmdGo"
                    Caption ="Go"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =4000
                    Top =500
                    Width =1200
                    Height =300
                    Name ="cmdFind"
                    Caption ="Find"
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

Private Sub cboCust_GotFocus()
    Me!cboCust.RowSource = "SELECT CustName FROM tblOrder " & _
        "WHERE Qty > 1"
    Me!cboCust.Requery
End Sub

Private Sub cmdGo_Click()
    Me!cboCust.RowSource = "SELECT CustName" _
        & " FROM tblOrder" _
        & " WHERE ID = " & Forms!frmLines!txtQty
    MsgBox CurrentProject.Path & "\" & CurrentProject.Name
    If Me!Status.OldValue <> Me!Status Then Beep
    DoCmd.OpenForm "frmOrdersFoundByTheSearchOfThisCustomerDS", , , "[ID]=" & Me!txtQty
End Sub

Private Sub cmdFind_Click()
    Dim rsClone As Object
    Set rsClone = Me.RecordsetClone
    MsgBox rsClone.Select & rsClone.ItemID
End Sub
