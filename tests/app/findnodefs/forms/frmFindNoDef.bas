Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =6000
    RecordSource ="tblCustomer"
    Caption ="frmFindNoDef"
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="txtCustomerID"
                    ControlSource ="CustomerID"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="txtCompanyName"
                    ControlSource ="tblCustomer.CompanyName"
                End
                Begin TextBox
                    Left =2500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="txtWanted"
                End
                Begin CommandButton
                    Left =100
                    Top =600
                    Width =1000
                    Height =400
                    TabIndex =3
                    Name ="cmdFindPar"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =1300
                    Top =600
                    Width =1000
                    Height =400
                    TabIndex =4
                    Name ="cmdFindVar"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2500
                    Top =600
                    Width =1000
                    Height =400
                    TabIndex =5
                    Name ="cmdFindName"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3700
                    Top =600
                    Width =1000
                    Height =400
                    TabIndex =6
                    Name ="cmdFindLit"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =4900
                    Top =600
                    Width =1000
                    Height =400
                    TabIndex =7
                    Name ="cmdFindBoth"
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

Private Sub cmdFindPar_Click()
    DoCmd.GoToControl ("txtCustomerID")
    DoCmd.FindRecord Me!txtWanted
    Me!txtWanted = Null
End Sub

Private Sub cmdFindVar_Click()
    Dim lngID As Long
    lngID = Val(Me!txtWanted & "")
    Me.txtCustomerID.SetFocus
    DoCmd.FindRecord lngID
    Me!txtWanted = Null
End Sub

Private Sub cmdFindName_Click()
    DoCmd.GoToControl "txtCompanyName"
    DoCmd.FindRecord Me!txtWanted, acEntire
    Me!txtWanted = Null
End Sub

Private Sub cmdFindLit_Click()
    DoCmd.GoToControl ("txtCustomerID")
    DoCmd.FindRecord 34
    Me!txtWanted = Null
End Sub

Private Sub cmdFindBoth_Click()
    Dim rs As DAO.Recordset
    Set rs = Me.RecordsetClone
    rs.FindFirst "CustomerID > 3 AND CompanyName Like 'A*'"
    If Not rs.NoMatch Then rs.FindNext ("CustomerID > 3 AND CompanyName Like 'A*'")
    If Not rs.NoMatch Then Me.Bookmark = rs.Bookmark
End Sub
