Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    Caption ="frmOther"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin ComboBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="cboLines"
                End
                Begin CommandButton
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="cmdGo"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="cmdGone"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =4900
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =4
                    Name ="cmdDeep"
                    OnClick ="[Event Procedure]"
                End
                Begin ComboBox
                    Left =3700
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =3
                    Name ="cboPick"
                    RowSource ="SELECT LineID FROM tblLine WHERE Qty = [Forms]![frmMain]![sfrLines].[Form]![Qty]"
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
    Forms!frmMain!sfrLines.Form!Qty = 5
    Forms![frmMain]![sfrLines].Form.Freight = Forms!frmMain!sfrLines.Form!txtFreight * 2
    Me!cboLines.RowSource = "SELECT LineID FROM tblLine WHERE Parent_ID = " & Forms!frmMain!sfrLines.Form!Parent_ID
End Sub

Private Sub cmdGone_Click()
    Forms!frmMain!sfrGone.Form!Qty = 1
    MsgBox "written"
End Sub

Private Sub cmdDeep_Click()
    Forms!frmHostA!sfrSolo.Form!sfrInner.Form!Qty = 5
    Forms![frmHostA]![sfrSolo].Form![sfrInner].Form.Qty = Forms!frmHostA!sfrSolo.Form!sfrInner.Form!Qty + 1
End Sub
