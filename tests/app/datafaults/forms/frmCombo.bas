Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =6000
    RecordSource ="tblOrder"
    Caption ="frmCombo"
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
                    Name ="cboX"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID FROM tblOrder"
                End
                Begin ComboBox
                    Left =100
                    Top =500
                    Width =2000
                    Height =255
                    Name ="cboName"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT DISTINCT CustName FROM tblOrder"
                    ControlSource ="CustName"
                End
                Begin ComboBox
                    Left =100
                    Top =900
                    Width =2000
                    Height =255
                    Name ="cboTwo"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID, CustName FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                End
                Begin ComboBox
                    Left =100
                    Top =1300
                    Width =2000
                    Height =255
                    Name ="cboBound"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID, CustName FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    BoundColumn =1
                    ControlSource ="Parent_ID"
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
    Me.cboX.Requery
    Me.cboName.Requery
    Me.cboTwo.Requery
    Me.cboBound.Requery
End Sub
