#!/usr/bin/env python3
"""Writes the forms of this folder (forms/*.bas): each one a small form bound to tblOrder with the
text boxes, buttons and code of one way of finding or saving a record. Run from anywhere."""
import os

FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "forms")


def control(kind, name, top, left=100, source=None, extra=()):
    lines = [f"                Begin {kind}", f"                    Left ={left}", f"                    Top ={top}",
             "                    Width =1500", "                    Height =300", f'                    Name ="{name}"']
    if source:
        lines.append(f'                    ControlSource ="{source}"')
    if kind == "CommandButton":
        lines += [f'                    Caption ="{name}"', '                    OnClick ="[Event Procedure]"']
    lines += [f"                    {e}" for e in extra]
    lines.append("                End")
    return lines


def form(name, fields, buttons, code, unbound=(), props=(), defaults=()):
    body = []
    top = 100
    for f in fields:
        body += control("TextBox", f, top, source=f)
        top += 400
    for u in unbound:
        body += control("TextBox", u, top)
        top += 400
    for d, value in defaults:
        body += control("TextBox", d, top, extra=[f'DefaultValue ="{value}"'])
        top += 400
    for b in buttons:
        body += control("CommandButton", b, top, left=2000)
        top += 400
    lines = ["Version =20", "VersionRequired =20", "Begin Form", "    DefaultView =0", "    Width =4000",
             '    RecordSource ="tblOrder"'] + [f"    {p}" for p in props] + [
        "    Begin", "        Begin Section", f"            Height ={top + 200}", '            Name ="Detail"',
        "            Begin"] + body + ["            End", "        End", "    End", "End", "CodeBehindForm",
                                      "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
                                      "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False",
                                      "Option Compare Database", "Option Explicit", ""]
    lines += code.strip("\n").split("\n") + [""]
    with open(os.path.join(FORMS, name + ".bas"), "w", newline="\r\n") as f:
        f.write("\n".join(lines))


# A clone held in a variable (DAO, ADO or Object), the form's own recordset, and FindRecord with a
# value known only at run time.
form("frmFind", ["ID", "Status", "CustName", "OrderDate"],
     ["cmdFindA", "cmdFindC", "cmdFindL", "cmdFindN", "cmdFindR", "cmdFindB", "cmdFindT", "cmdFindD"], """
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
""")

# A value read from another form's field into an unbound text box; a filter set while it is off,
# and one switched on; a value left out inside a single-line If that a later line reads; a call
# that leaves out an argument.
form("frmSmall", ["ID", "Note"], ["cmdFilter", "cmdFilterOn", "cmdOneLine", "cmdCall", "cmdOpen"], """
Private Sub Form_Load()
    Me!txtCopy = Forms!frmFind!Note
End Sub

Private Sub cmdFilter_Click()
    Me.Filter = "[Status] = 2"
End Sub

Private Sub cmdFilterOn_Click()
    Me.Filter = "[Status] = 2"
    Me.FilterOn = True
End Sub

Private Sub cmdOneLine_Click()
    Dim s As String
    If Me.ID > 0 Then s = Me.Parent!CustName
    MsgBox s
End Sub

Private Sub Mark(ByVal n As Long, ByVal t As String)
    Me!Note = t & n
End Sub

Private Sub cmdCall_Click()
    Mark 3
End Sub

Private Sub cmdOpen_Click()
    DoCmd.OpenForm "frmFind", , , "[ID] = " & Me!ID
End Sub
""", unbound=["txtCopy"], defaults=[("txtDefault", "=[Forms]![frmFind]![Note]")])
