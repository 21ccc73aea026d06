#!/usr/bin/env bash
# Converts the bundled sample (examples/) with the release build and checks the generated
# project's .bas, .frm, .ctl, .cls and .dsr files with the VB6 syntax checker. Usage:
#   scripts/convert-sample.sh [OUTPUT_FOLDER]        (default: build/OrderEntry)
# PORTAVEX names the program to run (default: build/src/app/portavex, built when missing: only
# the program, not the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/OrderEntry}"
exe="${PORTAVEX:-build/src/app/portavex}"
# Nothing is ever deleted: a folder that holds an earlier conversion is converted into again
# (the files the conversion writes are replaced, every other file stays); any other folder that
# is not empty is refused. Checked before anything is built.
replace=()
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
  if ! ls "$out"/*.vbp >/dev/null 2>&1; then
    echo "$out is not empty and holds no VB6 project; choose another output folder" >&2
    exit 1
  fi
  replace=(--yes)
fi
[ -x "$exe" ] || scripts/build.sh release portavex
export PORTAVEX_HOME="${PORTAVEX_HOME:-$PWD/build/portavex-home}"
"$exe" convert examples --out "$out" "${replace[@]}"
test -f "$out/examples.vbp"
checker=../shared/tools/vb6check
if [ ! -x "$checker" ]; then
  echo "VB6 syntax checker not found at $checker; skipped" >&2
  echo "$out: converted, not checked"
  exit 0
fi
# The files the two projects list, not whatever else the folder holds.
mapfile -t files < <(cat "$out/examples.vbp" "$out"/examples_CF.vbp 2>/dev/null | tr -d '\r' |
  sed -n -e 's/^\(Form\|Designer\|UserControl\)=//p' -e 's/^\(Module\|Class\)=[^;]*; *//p' | sed "s|^|$out/|")
"$checker" "${files[@]}"

# What VB6 would refuse or complain about when it loads the project, and report items in a
# section the DataReport refuses them in (the report stops before its first page). The kinds
# below must not occur; the loader's other findings are printed for information.
loader=../shared/tools/vb6load
if [ ! -x "$loader" ]; then
  echo "VB6 load checker not found at $loader; skipped" >&2
  echo "$out: converted, syntax checked, load not checked"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$loader" --json "$out" > "$report" || true
python3 - "$report" <<'PY'
import json, sys
fatal = {"error": {"form-name", "name-conflict", "control-name", "duplicate-control", "property-value",
                   "line-length", "vbp-name", "vbp-ref-conflict", "component-name", "vbp-file", "begin-end"},
         "warning": {"zero-size", "color", "property-clsid", "report-section"}}
# A DataGrid's columns and splits ("BeginProperty Column00", "BeginProperty Split0") are property
# bags of the grid itself, which VB6 writes without a class id; the loader counts them as missing one.
import re
grid_bag = re.compile(r"BeginProperty (Column\d\d|Split\d+) of ActiveX control")
report = json.load(open(sys.argv[1]))
bad = 0
for name, findings in sorted(report.get("files", {}).items()):
    for f in findings:
        hit = f["check"] in fatal.get(f["severity"], set())
        if f["check"] == "property-clsid" and grid_bag.search(f["message"]):
            hit = False
        bad += hit
        print("%s %s:%s: %s [%s] %s" % ("FAIL" if hit else "note", name, f["line"], f["severity"], f["check"], f["message"]))
print("vb6load: %d finding(s) VB6 would refuse on load" % bad)
sys.exit(1 if bad else 0)
PY
