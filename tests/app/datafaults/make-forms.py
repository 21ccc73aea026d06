#!/usr/bin/env python3
"""Writes the generated forms of this folder: frmHub, a host with 200 text boxes and four linked
subform controls, the three subforms of 41 text boxes it shows (fsubA, fsubB, fsubC) and fsubBig,
300 text boxes, too many for a form by itself. Run from anywhere; it rewrites forms/*.bas."""
import os

FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "forms")


def text_box(name, left, top, tab, source=None):
    lines = [
        "                Begin TextBox",
        f"                    Left ={left}",
        f"                    Top ={top}",
        "                    Width =1000",
        "                    Height =255",
        f"                    TabIndex ={tab}",
        f'                    Name ="{name}"',
    ]
    if source:
        lines.append(f'                    ControlSource ="{source}"')
    lines.append("                End")
    return lines


def grid(names, sources, first_tab=0, top=100):
    """Text boxes in rows of ten."""
    out = []
    for i, name in enumerate(names):
        out += text_box(name, 100 + (i % 10) * 1100, top + (i // 10) * 300, first_tab + i, sources.get(name))
    return out


def form(name, body, height, record_source="tblOrder"):
    lines = [
        "Version =20",
        "VersionRequired =20",
        "Begin Form",
        "    DefaultView =0",
        "    Width =11200",
        f'    RecordSource ="{record_source}"',
        f'    Caption ="{name}"',
        "    Begin",
        "        Begin Section",
        f"            Height ={height}",
        '            Name ="Detail"',
        "            Begin",
    ]
    lines += body
    lines += ["            End", "        End", "    End", "End", ""]
    with open(os.path.join(FORMS, name + ".bas"), "w", newline="\r\n") as f:
        f.write("\n".join(lines))


def subform(count):
    names = ["Parent_ID", "Qty", "Price"] + [f"txt{i:03d}" for i in range(1, count - 2)]
    return grid(names, {"Parent_ID": "Parent_ID", "Qty": "Qty", "Price": "Price"})


for name in ("fsubA", "fsubB", "fsubC"):
    form(name, subform(41), 1500)
form("fsubBig", subform(300), 9200)

hub = grid(["ID"] + [f"txt{i:03d}" for i in range(1, 201)], {"ID": "ID"})
tab = 201
for i, shown in enumerate(("fsubA", "fsubB", "fsubC", "fsubBig")):
    hub += [
        "                Begin Subform",
        "                    Left =100",
        f"                    Top ={6300 + i * 1700}",
        "                    Width =11000",
        "                    Height =1600",
        f"                    TabIndex ={tab + i}",
        f'                    Name ="{shown}"',
        f'                    SourceObject ="Form.{shown}"',
        '                    LinkChildFields ="Parent_ID"',
        '                    LinkMasterFields ="ID"',
        "                End",
    ]
form("frmHub", hub, 13200)
