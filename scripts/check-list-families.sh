#!/usr/bin/env bash
# Converts an Access export once per list and combo family, without standard controls, and checks
# that every list box and combo box of the export is written as a control of that family, that
# the records that fill it and write its events were replayed (their code is in the form file,
# none was skipped), and that the VB6 syntax checker passes. Usage:
#   scripts/check-list-families.sh [EXPORT_FOLDER] [FAMILY...]
# EXPORT_FOLDER defaults to ../shared/corpus/sportsadmin/Source; FAMILY is one of greentree,
# sheridan2, sheridan3, listora, listview (default: all). The exit status is 0 when every family
# passes; each family's result is printed.
set -uo pipefail
cd "$(dirname "$0")/.."
source_dir="${1:-../shared/corpus/sportsadmin/Source}"
shift || true
families=("$@")
[ ${#families[@]} -gt 0 ] || families=(greentree sheridan2 sheridan3 listora listview)
[ -x build/src/app/portavex ] || scripts/build.sh release portavex
checker=../shared/tools/vb6check
work=$(mktemp -d "${TMPDIR:-/tmp}/list-families.XXXXXX")
trap 'rm -rf "$work"' EXIT
export PORTAVEX_HOME="$work/home"

failed=()
for family in "${families[@]}"; do
  case "$family" in
    greentree) list=greentree combo=greentree ;;
    sheridan2) list=sheridan2 combo=sheridan2 ;;
    sheridan3) list=sheridan3 combo=sheridan3 ;;
    listora) list=listora combo=forms2 ;;
    listview) list=listview combo=forms2 ;;
    *) echo "unknown family $family" >&2; exit 2 ;;
  esac
  out="$work/$family"
  if ! build/src/app/portavex convert "$source_dir" --out "$out" --list-type "$list" --combo-type "$combo" \
       --no-standard-controls --yes --quiet > "$work/$family.txt" 2>&1; then
    echo "FAIL $family: the conversion failed"; cat "$work/$family.txt"
    failed+=("$family"); continue
  fi
  ok=1
  python3 - "$source_dir" "$out" "$list" "$combo" <<'PY' || ok=0
import os, re, sys
source, out, list_kind, combo_kind = sys.argv[1:5]
# The classes a family writes (ADO, as every run is) and the suffix of the routine that fills it.
LIST = {"greentree": (["DataList.GTList"], "GT"), "sheridan2": (["SSDataWidgets_B_OLEDB.SSOleDBGrid", "SSDataWidgets_B.SSDBGrid"], "SS"),
        "sheridan3": (["SSDataWidgets_B_OLEDB.SSOleDBGrid"], "SS"), "listora": (["Listora.LOListBox"], ""),
        "listview": (["MSComctlLib.ListView"], "LV")}
COMBO = {"greentree": (["DataList.GTCombo"], "GT"), "sheridan2": (["SSDataWidgets_B_OLEDB.SSOleDBCombo", "SSDataWidgets_B.SSDBCombo"], "SS"),
         "sheridan3": (["SSDataWidgets_B_OLEDB.SSOleDBCombo"], "SS"), "forms2": (["MSForms.ComboBox"], "MSF")}
EVENTS = ("OnClick", "OnDblClick", "AfterUpdate", "BeforeUpdate", "OnGotFocus", "OnLostFocus", "OnEnter",
          "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnChange", "OnNotInList", "OnMouseDown", "OnMouseUp", "OnMouseMove")

def ident(name):
    s = re.sub(r"[^A-Za-z0-9\x81-\xff]", "_", name).lstrip("_")[:40]
    return "A" + s if s[:1].isdigit() else s

def read(path):
    return open(path, "rb").read().decode("latin-1")

def lists_of(text):
    """(kind, properties) of every ListBox and ComboBox block of an export text."""
    found, stack = [], []
    for raw in text.splitlines():
        line = raw.strip()
        m = re.match(r"Begin\s+(\w+)$", line)
        if m or line == "Begin":
            stack.append({"kind": m.group(1) if m else "", "props": {}})
            continue
        if line == "End":
            if stack:
                b = stack.pop()
                # The defaults of a kind (a block without a Name) are not a control.
                if b["kind"] in ("ListBox", "ComboBox") and b["props"].get("Name"):
                    found.append((b["kind"], b["props"]))
            continue
        m = re.match(r'(\w+)\s*=\s*"?(.*?)"?$', line)
        if m and stack:
            stack[-1]["props"].setdefault(m.group(1), m.group(2))
    return found

forms_dir = next((os.path.join(source, d) for d in os.listdir(source) if d.lower() in ("forms", "form")), None)
if not forms_dir:
    print("no forms folder in", source); sys.exit(1)
frms = {f.lower(): f for f in os.listdir(out) if f.lower().endswith(".frm")}
problems, counted = [], {"ListBox": 0, "ComboBox": 0}
for f in sorted(os.listdir(forms_dir)):
    controls = lists_of(read(os.path.join(forms_dir, f)))
    if not controls:
        continue
    form = f.split(".")[0]
    frm_name = frms.get(ident(form).lower() + ".frm")
    if not frm_name:
        problems.append("%s: no form file %s.frm" % (form, ident(form))); continue
    frm = read(os.path.join(out, frm_name))
    statements = re.sub(r" _\r?\n\s*", " ", frm)  # continued lines joined
    for kind, props in controls:
        counted[kind] += 1
        name = props.get("Name", "")
        classes, suffix = (LIST[list_kind] if kind == "ListBox" else COMBO[combo_kind])
        pattern = r"^\s*Begin (%s) (%s[A-Z]*)\s*$" % ("|".join(map(re.escape, classes)), re.escape(ident(name)))
        m = re.search(pattern, frm, re.M)
        if not m:
            problems.append("%s: %s %s is not written as %s" % (form, kind, name, " or ".join(classes))); continue
        vb = m.group(2)
        # The list record: a value list, or a table or query with unbound lists, is filled by code.
        value_list = props.get("RowSourceType", "Table/Query") != "Table/Query"
        if value_list or kind == "ListBox":
            if not re.search(r"Call AddItems%s\(.*, me!%s," % (re.escape(suffix), re.escape(vb)), statements, re.I):
                problems.append("%s: %s %s has no fill call AddItems%s" % (form, kind, name, suffix))
        # The code record: each event of the Access control has a handler under the VB name.
        if any(props.get(e) for e in EVENTS) and not re.search(r"Sub %s_\w+\(" % re.escape(vb), frm):
            problems.append("%s: %s %s has events but no handler" % (form, kind, name))
log = os.path.join(out, "portavex.log")
if os.path.exists(log):
    for line in read(log).splitlines():
        if re.search(r"(ListBoxCode|ComboBoxCode|AddListboxEntry|AddComboboxEntry).*skipped|record of .* skipped", line):
            problems.append("log: " + line.strip())
for p in problems:
    print("  " + p)
print("  %d list boxes, %d combo boxes checked, %d problem(s)" % (counted["ListBox"], counted["ComboBox"], len(problems)))
sys.exit(1 if problems else 0)
PY
  if [ -x "$checker" ]; then
    mapfile -t files < <(find "$out" -maxdepth 1 -type f \( -name '*.bas' -o -name '*.frm' -o -name '*.ctl' -o -name '*.cls' -o -name '*.dsr' \))
    if ! "$checker" "${files[@]}" > "$work/$family.check" 2>&1; then
      grep -E '^FAIL|passed' "$work/$family.check" | sed 's/^/  vb6check: /'
      ok=0
    fi
  else
    echo "  VB6 syntax checker not found at $checker; skipped"
  fi
  if [ $ok = 1 ]; then echo "PASS $family"; else echo "FAIL $family"; failed+=("$family"); fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
