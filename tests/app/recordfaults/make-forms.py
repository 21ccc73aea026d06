#!/usr/bin/env python3
"""Writes the forms of this folder (forms/*.bas): each one a small bound form with the text boxes,
buttons and code of one record command. Run from anywhere."""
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


def form(name, fields, buttons, code, props=(), subforms=()):
    body = []
    top = 100
    for f in fields:
        body += control("TextBox", f, top, source=f)
        top += 400
    for b in buttons:
        body += control("CommandButton", b, top, left=2000)
        top += 400
    for sub in subforms:
        body += ["                Begin Subform", "                    Left =100", f"                    Top ={top}",
                 "                    Width =3500", "                    Height =1500", f'                    Name ="{sub}"',
                 f'                    SourceObject ="Form.{sub}"', '                    LinkChildFields ="Parent_ID"',
                 '                    LinkMasterFields ="ID"', "                End"]
        top += 1600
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


NEXT = """
Private Sub cmdNext_Click()
    Dim n As Long
    n = Me.Qty
    DoCmd.GoToRecord , , acNext
    Me.Qty = n + 1
End Sub

Private Sub cmdNextGuarded_Click()
On Error GoTo Err_cmdNextGuarded
    DoCmd.GoToRecord , , acNext
    Me.Qty = 1
Exit_cmdNextGuarded:
    Exit Sub
Err_cmdNextGuarded:
    MsgBox Err.Description
    Resume Exit_cmdNextGuarded
End Sub

Private Sub cmdPrev_Click()
    DoCmd.GoToRecord , , acPrevious
    Me.Qty = 2
End Sub

Private Sub cmdPrevGuarded_Click()
On Error GoTo Err_cmdPrevGuarded
    DoCmd.GoToRecord , , acPrevious
    Me.Qty = 3
Exit_cmdPrevGuarded:
    Exit Sub
Err_cmdPrevGuarded:
    MsgBox Err.Description
    Resume Exit_cmdPrevGuarded
End Sub
"""
BUTTONS = ["cmdNext", "cmdNextGuarded", "cmdPrev", "cmdPrevGuarded"]
# Moves on a form that takes new records, and on one that does not.
form("frmNext", ["Qty"], BUTTONS, NEXT)
form("frmNextFixed", ["Qty"], BUTTONS, NEXT, props=["AllowAdditions = NotDefault"])

# Refresh saves the record and stays on it; the subform's code saves its host's record.
form("frmActions", ["Qty"], ["cmdRefresh", "cmdRequery"], """
Private Sub cmdRefresh_Click()
    Me.Refresh
    Me.Qty = Me.Qty + 1
End Sub

Private Sub cmdRequery_Click()
    If Me.Qty > 0 Then Me.Refresh
    Me.Requery
End Sub
""")
form("frmHost", ["ID", "Qty"], [], """
Private Sub Form_Current()
    Me.Caption = "Order " & Me.ID
End Sub
""", subforms=["fsubKids"])
form("fsubKids", ["Parent_ID", "Price"], ["cmdKid"], """
Private Sub cmdKid_Click()
    Me.Parent!Qty = 3
    Me.Parent.Refresh
    If Me.Parent.Dirty Then Me.Parent.Dirty = False
    Me.Parent.Requery
End Sub
""")

# Save and delete commands, as RunCommand and as the wizards' menu commands.
form("frmCmd", ["ID", "Status"], ["cmdDel", "cmdSave", "cmdWizDel", "cmdWizSave", "cmdUndo"], """
Private Sub cmdDel_Click()
    If MsgBox("Delete?", vbYesNo) = vbYes Then DoCmd.RunCommand acCmdDeleteRecord
End Sub

Private Sub cmdSave_Click()
    Me.Status = 2
    DoCmd.RunCommand acCmdSaveRecord
    DoCmd.OpenForm "frmList", , , "[ID]=" & Me.ID
End Sub

Private Sub cmdWizDel_Click()
On Error GoTo Err_cmdWizDel_Click
    DoCmd.DoMenuItem acFormBar, acEditMenu, 8, , acMenuVer70
    DoCmd.DoMenuItem acFormBar, acEditMenu, 6, , acMenuVer70
Exit_cmdWizDel_Click:
    Exit Sub
Err_cmdWizDel_Click:
    MsgBox Err.Description
    Resume Exit_cmdWizDel_Click
End Sub

Private Sub cmdWizSave_Click()
    DoCmd.DoMenuItem acFormBar, acRecordsMenu, acSaveRecord, , acMenuVer70
End Sub

Private Sub cmdUndo_Click()
    DoCmd.RunCommand acCmdUndo
End Sub
""")
form("frmList", ["ID"], [], """
Private Sub Form_Load()
    Me.Caption = "List"
End Sub
""")

# FindRecord on the field of the control that has the focus.
form("frmFind", ["ID", "Status", "CustName"], ["cmdFind", "cmdFindName", "cmdFindAny", "cmdFindCase"], """
Private Sub cmdFind_Click()
    Me.ID.SetFocus
    DoCmd.FindRecord 7
    Me.Status = 3
End Sub

Private Sub cmdFindName_Click()
    DoCmd.GoToControl "CustName"
    DoCmd.FindRecord "Smith"
    Me.Status = 4
End Sub

Private Sub cmdFindAny_Click()
    Me.CustName.SetFocus
    DoCmd.FindRecord "Sm", acStart
    Me.Status = 5
End Sub

Private Sub cmdFindCase_Click()
    Me.CustName.SetFocus
    DoCmd.FindRecord "smith", , True
    Me.Status = 6
End Sub
""")

# A statement commented out whose value a later line reads (the subform on its own has no
# Parent), and one whose value nothing reads; inlined in frmLogHost the same code is translated.
form("fsubLog", ["Parent_ID", "Qty"], [], """
Private Sub Qty_AfterUpdate()
    Dim s As String
    CurrentDb.Execute "INSERT INTO tblOrder " & _
      "(Parent_ID) VALUES (" & Me.Parent!ID & ")"
    s = "UPDATE tblOrder SET Status = 2 " & _
        "WHERE ID = " & Me.Parent!ID
    CurrentDb.Execute s
End Sub

Private Sub Parent_ID_AfterUpdate()
    Dim s As String
    s = Me.Parent!CustName
    MsgBox "changed"
End Sub
""")
form("frmLogHost", ["ID", "CustName"], [], """
Private Sub Form_Current()
    Me.Caption = "Order " & Me.ID
End Sub
""", subforms=["fsubLog"])

# The form's recordset clone, used straight in one procedure.
form("frmClone", ["ID", "Qty"], ["cmdSum", "cmdGo", "cmdSet", "cmdWith"], """
Private Sub cmdSum_Click()
    Dim t As Long
    Me.RecordsetClone.MoveFirst
    Do While Not Me.RecordsetClone.EOF
        t = t + Me.RecordsetClone!Qty
        Me.RecordsetClone.MoveNext
    Loop
    MsgBox t
End Sub

Private Sub cmdGo_Click()
    Me.RecordsetClone.FindFirst "ID = 7"
    If Not Me.RecordsetClone.NoMatch Then Me.Bookmark = Me.RecordsetClone.Bookmark
End Sub

Private Sub cmdSet_Click()
    Dim rs As Object
    Set rs = Me.RecordsetClone
    rs.MoveLast
    MsgBox rs.RecordCount
End Sub

Private Sub cmdWith_Click()
    With Me.RecordsetClone
        .FindLast "Qty > " & Me.Qty
        If Not .NoMatch Then Me.Bookmark = .Bookmark
    End With
End Sub
""")

# An inlined subform's recordset clone, used straight from its host's code: one clone per
# procedure and subform, beside the form's own; the subform's bookmark positions the subform.
form("frmCloneHost", ["ID", "Qty"], ["cmdKidSum", "cmdKidGo", "cmdBoth", "cmdKidSet", "cmdKidWith"], """
Private Sub cmdKidSum_Click()
    Dim t As Currency
    Me!fsubClone.Form.RecordsetClone.MoveFirst
    Do While Not Me!fsubClone.Form.RecordsetClone.EOF
        t = t + Me!fsubClone.Form.RecordsetClone!Price
        Me!fsubClone.Form.RecordsetClone.MoveNext
    Loop
    MsgBox t
End Sub

Private Sub cmdKidGo_Click()
    Me.fsubClone.Form.RecordsetClone.FindFirst "Price > 7"
    If Not Me.fsubClone.Form.RecordsetClone.NoMatch Then Me.fsubClone.Form.Bookmark = Me.fsubClone.Form.RecordsetClone.Bookmark
End Sub

Private Sub cmdBoth_Click()
    Me.RecordsetClone.FindLast "Qty > 1"
    Me![fsubClone].Form.RecordsetClone.FindFirst "Price > 7"
    If Me.RecordsetClone.NoMatch Or Me.fsubClone.Form.RecordsetClone.NoMatch Then Exit Sub
    Me.Bookmark = Me.RecordsetClone.Bookmark
    Me.fsubClone.Form.Bookmark = Me.fsubClone.Form.RecordsetClone.Bookmark
End Sub

Private Sub cmdKidSet_Click()
    Dim rs As Object
    Set rs = Me!fsubClone.Form.RecordsetClone
    rs.MoveLast
    MsgBox rs.RecordCount
End Sub

Private Sub cmdKidWith_Click()
    With Me!fsubClone.Form.RecordsetClone
        .FindFirst "Price > 7"
        If .NoMatch Then
            MsgBox "none"
        Else
            Me!fsubClone.Form.Bookmark = .Bookmark
        End If
    End With
End Sub
""", subforms=["fsubClone"])
form("fsubClone", ["Parent_ID", "Price"], [], """
Private Sub Form_Current()
    Me.Caption = "Line " & Me.Price
End Sub
""")
