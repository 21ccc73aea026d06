Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin CommandButton
                    Left =100
                    Top =100
                    Width =1500
                    Height =400
                    Name ="cmdAppend"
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

Private Sub cmdAppend_Click()
    Dim stDocName As String
    stDocName = "qryAppend"
    DoCmd.OpenQuery stDocName, acNormal, acEdit
End Sub

Private Sub cmdMake_Click()
    DoCmd.OpenQuery "qryMake"
End Sub

Private Sub cmdParens_Click()
    DoCmd.OpenQuery ("qryUpdate")
End Sub

Private Sub cmdMakeByName_Click()
    Dim stDocName As String
    stDocName = "qryMake"
    DoCmd.OpenQuery QueryName:=stDocName
End Sub

Private Sub cmdChosen_Click()
    Dim stDocName As String
    If Me.Tag = "a" Then stDocName = "qryAppend" Else stDocName = "qryUpdate"
    DoCmd.OpenQuery stDocName
End Sub

Private Sub cmdTwice_Click()
    Dim stDocName As String
    stDocName = "qryAppend"
    DoCmd.OpenQuery stDocName
    stDocName = "qryUpdate"
    DoCmd.OpenQuery stDocName
End Sub

Private Sub cmdSelect_Click()
    DoCmd.OpenQuery "qrySelect"
    DoCmd.OpenQuery "qryMissing"
    DoCmd.OpenQuery "qryAppend", acViewDesign
End Sub

Private Sub cmdRunSQL_Click()
    Dim strSQL As String, q As String, s As String
    strSQL = "SELECT CustName INTO tblCboCust FROM tblOrder"
    DoCmd.RunSQL strSQL
    DoCmd.RunSQL "SELECT * INTO [tbl Copy] FROM tblOrder"
    DoCmd.RunSQL ("UPDATE tblOrder SET Qty = 0")
    q = "DELETE FROM tblOrder WHERE ID = " & Me.Tag
    DoCmd.RunSQL q, True
    s = "SELECT * INTO " & Me.Tag & " FROM tblOrder"
    DoCmd.RunSQL s
End Sub

Private Sub cmdMakeLiteral_Click()
    DoCmd.SetWarnings False
    DoCmd.OpenQuery "qryMakeLit"
    DoCmd.OpenQuery "qryMakeLitDesign"
    DoCmd.RunSQL "SELECT CustName, 'it''s' AS T INTO [tbl V5] FROM tblOrder WHERE CustName <> 'x'"
    DoCmd.SetWarnings True
End Sub

Private Sub cmdMakeElsewhere_Click()
    DoCmd.SetWarnings False
    DoCmd.OpenQuery "qryMakeExt"
    DoCmd.OpenQuery "qryMakeIn"
    DoCmd.RunSQL "SELECT * INTO tblOrder IN 'E:\x.mdb' FROM tblOrder"
    DoCmd.SetWarnings True
End Sub
