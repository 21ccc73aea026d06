Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =5100
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =300
                    Name ="Status"
                    ControlSource ="Status"
                End
                Begin TextBox
                    Left =100
                    Top =900
                    Width =1500
                    Height =300
                    Name ="CustName"
                    ControlSource ="CustName"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="OrderDate"
                    ControlSource ="OrderDate"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdFindA"
                    Caption ="cmdFindA"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdFindC"
                    Caption ="cmdFindC"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1500
                    Height =300
                    Name ="cmdFindL"
                    Caption ="cmdFindL"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2900
                    Width =1500
                    Height =300
                    Name ="cmdFindN"
                    Caption ="cmdFindN"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =3300
                    Width =1500
                    Height =300
                    Name ="cmdFindR"
                    Caption ="cmdFindR"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =3700
                    Width =1500
                    Height =300
                    Name ="cmdFindB"
                    Caption ="cmdFindB"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =4100
                    Width =1500
                    Height =300
                    Name ="cmdFindT"
                    Caption ="cmdFindT"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =4500
                    Width =1500
                    Height =300
                    Name ="cmdFindD"
                    Caption ="cmdFindD"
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

Private Sub cmdFindA_Click()
    Dim rs As DAO.Recordset
    Set rs = Me.RecordsetClone
    rs.FindFirst "[ID] = " & Me!ID
    If rs.NoMatch Then
        MsgBox "Not found"
    Else
        Me.Bookmark = rs.Bookmark
    End If
    Set rs = Nothing
    Me!Status = 1
End Sub

Private Sub cmdFindC_Click()
    Dim rs As Object
    Set rs = Me.Recordset.Clone
    rs.FindFirst "[ID] = " & Str(Nz(Me![ID], 0))
    If Not rs.EOF Then Me.Bookmark = rs.Bookmark
End Sub

Private Sub cmdFindL_Click()
    Dim rst As ADODB.Recordset
    Set rst = Me.RecordsetClone
    rst.FindLast "[Status] = 2"
    If Not rst.NoMatch Then Me.Bookmark = rst.Bookmark
End Sub

Private Sub cmdFindN_Click()
    Me.Recordset.FindNext "[Status] = 2"
    If Me.Recordset.NoMatch Then MsgBox "No more"
End Sub

Private Sub cmdFindR_Click()
    Dim rs As DAO.Recordset
    Set rs = Me.RecordsetClone
    Me!Status = 3
    Me.Requery
    rs.FindFirst "[ID] = 7"
    If Not rs.NoMatch Then Me.Bookmark = rs.Bookmark
End Sub

Private Sub cmdFindB_Click()
    Dim x As Long
    If IsNull(Me!ID) Then x = 0 Else x = Me!ID
    Me.ID.SetFocus
    If x > 0 Then DoCmd.FindRecord x
    Me!Status = 4
End Sub

Private Sub cmdFindT_Click()
    Dim s As String
    s = InputBox("Customer?")
    DoCmd.GoToControl "CustName"
    DoCmd.FindRecord s
    Me!Status = 5
End Sub

Private Sub cmdFindD_Click()
    Me.OrderDate.SetFocus
    DoCmd.FindRecord Date - 1
    Me!Status = 6
End Sub
