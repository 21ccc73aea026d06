Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    RecordSource ="tblOrder"
    OnCurrent ="[Event Procedure]"
    Begin
        Begin Section
            Height =6000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtQty"
                    ControlSource ="Qty"
                    DefaultValue ="=[Forms]![frmOther]![sfrm Lines]![Qty]"
                    BeforeUpdate ="[Event Procedure]"
                End
                Begin ComboBox
                    Left =2000
                    Top =100
                    Width =1700
                    Height =255
                    Name ="cboKind"
                    ControlSource ="Status"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Status, CustName FROM tblOrder"
                    ColumnCount =3
                    ColumnWidths ="720;720;720"
                    BeforeUpdate ="[Event Procedure]"
                End
                Begin ComboBox
                    Left =4000
                    Top =100
                    Width =1700
                    Height =255
                    Name ="cboState"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustName FROM tblOrder"
                    ColumnCount =1
                End
                Begin ListBox
                    Left =6000
                    Top =100
                    Width =1700
                    Height =850
                    Name ="lstColour"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Colour, Qty FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="720;720"
                End
                Begin ComboBox
                    Left =100
                    Top =1200
                    Width =1700
                    Height =255
                    Name ="cboCust"
                    ControlSource ="Parent_ID"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT c.CustID AS Code, c.CustName FROM dbo_Cust AS c"
                    ColumnCount =2
                    BoundColumn =1
                    ColumnWidths ="0;1440"
                End
                Begin ComboBox
                    Left =2000
                    Top =1200
                    Width =1700
                    Height =255
                    Name ="cboAll"
                    ControlSource ="Parent_ID"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT * FROM dbo_Cust"
                    ColumnCount =2
                    BoundColumn =2
                    ColumnWidths ="1440;0"
                End
                Begin Image
                    Left =4000
                    Top =1200
                    Width =1500
                    Height =1500
                    Name ="imgPicture"
                    ControlSource ="Pic"
                End
                Begin Image
                    Left =6000
                    Top =1200
                    Width =1500
                    Height =1500
                    Name ="imgLogo"
                End
                Begin Tab
                    Left =100
                    Top =3000
                    Width =6000
                    Height =2500
                    Name ="tabMain"
                    Begin
                        Begin Page
                            Left =200
                            Top =3400
                            Width =5800
                            Height =2000
                            PageIndex =0
                            Name ="pgOne"
                            Caption ="One"
                        End
                        Begin Page
                            Left =200
                            Top =3400
                            Width =5800
                            Height =2000
                            PageIndex =1
                            Name ="pgTwo"
                            Caption ="Two"
                        End
                        Begin Page
                            Left =200
                            Top =3400
                            Width =5800
                            Height =2000
                            PageIndex =2
                            Name ="pgThree"
                            Caption ="Three"
                        End
                    End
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
    Me.tabMain.Pages(2).Visible = False
    If Me.tabMain.Pages(1).Visible Then Me.tabMain.Pages(0).Visible = True
    Me.imgPicture.Requery
    Me.imgLogo.Requery
End Sub

Private Sub cboKind_BeforeUpdate(Cancel As Integer)
    If Me.cboKind.OldValue <> Me.cboKind Then MsgBox "changed"
    If IsNull(Me.cboKind) Then
        Cancel = True
        Me.cboKind.Undo
    End If
End Sub

Private Sub txtQty_BeforeUpdate(Cancel As Integer)
    If Me.txtQty < 0 Then
        Cancel = True
        Me.txtQty.Undo
    End If
End Sub

Public Sub NewLine()
    DoCmd.GoToRecord , , acNewRec
End Sub

Private Sub cmdBlue_Click()
    Dim s As String
    Me.cboState.RowSource = "SELECT CustName FROM tblOrder WHERE Colour = 'blue'"
    s = "SELECT Colour, Qty FROM tblOrder WHERE Qty > 1"
    Me.lstColour.RowSource = s
    Me.cboCust.RowSource = "SELECT CustID, CustName FROM tblCust"
End Sub
