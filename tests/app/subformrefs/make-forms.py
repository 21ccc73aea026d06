#!/usr/bin/env python3
"""Writes the forms of this folder (forms/*.bas). Run from anywhere."""
import os

FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "forms")


def box(name, left, top, tab, source=None, kind="TextBox", row_source=None):
    lines = [
        f"                Begin {kind}",
        f"                    Left ={left}",
        f"                    Top ={top}",
        "                    Width =1000",
        "                    Height =255",
        f"                    TabIndex ={tab}",
        f'                    Name ="{name}"',
    ]
    if source:
        lines.append(f'                    ControlSource ="{source}"')
    if row_source:
        lines.append(f'                    RowSource ="{row_source}"')
    if kind == "CommandButton":
        lines.append('                    OnClick ="[Event Procedure]"')
    lines.append("                End")
    return lines


def subform(name, shown, top, tab, link=True):
    lines = [
        "                Begin Subform",
        "                    Left =100",
        f"                    Top ={top}",
        "                    Width =5000",
        "                    Height =1200",
        f"                    TabIndex ={tab}",
        f'                    Name ="{name}"',
        f'                    SourceObject ="Form.{shown}"',
    ]
    if link:
        lines += ['                    LinkChildFields ="Parent_ID"', '                    LinkMasterFields ="ID"']
    return lines + ["                End"]


def form(name, body, code, record_source="tblHead", height=3000, events=()):
    lines = ["Version =20", "VersionRequired =20", "Begin Form", "    DefaultView =0", "    Width =11200"]
    if record_source:
        lines.append(f'    RecordSource ="{record_source}"')
    lines.append(f'    Caption ="{name}"')
    lines += [f'    {e} ="[Event Procedure]"' for e in events]
    lines += ["    Begin", "        Begin Section", f"            Height ={height}", '            Name ="Detail"',
              "            Begin"]
    lines += body
    lines += ["            End", "        End", "    End", "End", "CodeBehindForm",
              "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
              "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False",
              "Option Compare Database", "Option Explicit", ""]
    lines += code
    with open(os.path.join(FORMS, name + ".bas"), "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def boxes(count, first_tab=0, top=100):
    out = []
    for i in range(count):
        out += box(f"txt{i + 1:03d}", 100 + (i % 10) * 1100, top + (i // 10) * 300, first_tab + i)
    return out


HEAD = box("ID", 100, 100, 0, "ID") + box("Note", 1300, 100, 1, "Note") + box("txtSince", 2500, 100, 2)

# The form holding an inlined subform, one whose form does not exist, and the other form that
# reaches both through the form collection.
form("frmMain",
     HEAD + box("cmdCopy", 3700, 100, 3, kind="CommandButton") + subform("sfrLines", "fsubLines", 600, 4)
     + subform("sfrGone", "fsubMissing", 2000, 5),
     ["Private Sub cmdCopy_Click()",
      "    CurrentDb.Execute \"UPDATE tblHead SET Note = '\" & _",
      "        Forms![frmMain]![sfrLines].Form![Freight] & \"' WHERE ID = \" & Me!ID",
      "End Sub"])
form("fsubLines",
     box("LineID", 100, 100, 0, "LineID") + box("Parent_ID", 1300, 100, 1, "Parent_ID")
     + box("Qty", 2500, 100, 2, "Qty") + box("txtFreight", 3700, 100, 3, "Freight"),
     [], record_source="tblLine", height=1000)
form("frmOther",
     box("cboLines", 100, 100, 0, kind="ComboBox") + box("cmdGo", 1300, 100, 1, kind="CommandButton")
     + box("cmdGone", 2500, 100, 2, kind="CommandButton") + box("cmdDeep", 4900, 100, 4, kind="CommandButton")
     + box("cboPick", 3700, 100, 3, kind="ComboBox",
           row_source="SELECT LineID FROM tblLine WHERE Qty = [Forms]![frmMain]![sfrLines].[Form]![Qty]"),
     ["Private Sub cmdGo_Click()",
      "    Forms!frmMain!sfrLines.Form!Qty = 5",
      "    Forms![frmMain]![sfrLines].Form.Freight = Forms!frmMain!sfrLines.Form!txtFreight * 2",
      "    Me!cboLines.RowSource = \"SELECT LineID FROM tblLine WHERE Parent_ID = \" & "
      "Forms!frmMain!sfrLines.Form!Parent_ID",
      "End Sub",
      "",
      "Private Sub cmdGone_Click()",
      "    Forms!frmMain!sfrGone.Form!Qty = 1",
      "    MsgBox \"written\"",
      "End Sub",
      "",
      "Private Sub cmdDeep_Click()",
      "    Forms!frmHostA!sfrSolo.Form!sfrInner.Form!Qty = 5",
      "    Forms![frmHostA]![sfrSolo].Form![sfrInner].Form.Qty = Forms!frmHostA!sfrSolo.Form!sfrInner.Form!Qty + 1",
      "End Sub"],
     record_source="")

# Two hosts; fsubSolo is shown by frmHostA's button only, fsubWide by a button of each.
form("frmHostA", HEAD + subform("sfrSolo", "fsubSolo", 600, 3) + subform("sfrWide", "fsubWide", 2000, 4)
     + box("txtStart", 3700, 100, 5, "Since"), [])
form("frmHostB", HEAD + subform("sfrWide", "fsubWide", 600, 3), [])
form("fsubSolo", boxes(248) + subform("sfrInner", "fsubInner", 8000, 248, link=False),
     ["Private Sub Form_Current()",
      "    If IsNull(Me!txt001) Then Me!txt001 = Me.Parent!txtSince",
      "    Me!txt002 = Me.Parent!Note & Me.Parent.ID",
      "    Me.Parent!txtSince = Date",
      "End Sub",
      "",
      "Private Sub Form_BeforeInsert(Cancel As Integer)",
      "    If IsNull(Me.Parent!Since) Then",
      "        Cancel = True",
      "        Exit Sub",
      "    End If",
      "    Me!txt004 = Me.Parent!Since",
      "    Me!txt005 = Me.Parent![txtStart]",
      "End Sub"],
     record_source="tblLine", height=9500, events=("OnCurrent", "BeforeInsert"))
form("fsubInner", box("Qty", 100, 100, 0, "Qty") + box("txtNote", 1300, 100, 1),
     ["Private Sub Form_Current()",
      "    Me!txtNote = Me.Parent.Parent!Note",
      "    Me!Qty = Me.Parent!txt003",
      "End Sub"],
     record_source="tblLine", height=600, events=("OnCurrent",))
form("fsubWide", boxes(250),
     ["Private Sub Form_Current()",
      "    Me!txt001 = Me.Parent!Note",
      "    Me!txt002 = Me.Parent!txtSince",
      "    Me!txt003 = Me.Parent!ID",
      "End Sub"],
     record_source="tblLine", height=8000, events=("OnCurrent",))
