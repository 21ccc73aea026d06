Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =6000
    RecordSource ="tblOrder"
    Caption ="frmK"
    Begin
        Begin Section
            Height =4000
            Name ="Detail"
            Begin
                Begin ComboBox
                    Left =100
                    Top =100
                    Width =2000
                    Height =255
                    Name ="cboTblBound"
                    RowSourceType ="Table/Query"
                    RowSource ="tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                    ControlSource ="Status"
                End
                Begin ComboBox
                    Left =100
                    Top =500
                    Width =2000
                    Height =255
                    Name ="cboSqlBound"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID, CustName FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                    ControlSource ="Status"
                End
                Begin ComboBox
                    Left =100
                    Top =900
                    Width =2000
                    Height =255
                    Name ="cboTblFree"
                    RowSourceType ="Table/Query"
                    RowSource ="tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                End
                Begin ComboBox
                    Left =100
                    Top =1300
                    Width =2000
                    Height =255
                    Name ="cboSqlFree"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID, CustName FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                End
                Begin ComboBox
                    Left =100
                    Top =1700
                    Width =2000
                    Height =255
                    Name ="cboOneFree"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustName FROM tblOrder"
                End
                Begin ComboBox
                    Left =100
                    Top =2100
                    Width =2000
                    Height =255
                    Name ="cboValues"
                    RowSourceType ="Value List"
                    RowSource ="\"a\";\"b\""
                End
                Begin CommandButton
                    Left =3000
                    Top =100
                    Width =1000
                    Height =400
                    Name ="cmdRefill"
                    Caption ="Refill"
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

Private Sub cmdRefill_Click()
    Me.cboTblBound.Requery
    Me.cboSqlBound.Requery
    Me.cboTblFree.Requery
    Me.cboSqlFree.Requery
    Me.cboOneFree.Requery
    Me.cboValues.Requery
End Sub
