#!/usr/bin/env bash
# Converts the bundled sample (examples/) with the release build and checks every generated
# .bas, .frm, .ctl, .cls and .dsr file with the VB6 syntax checker. Usage:
#   scripts/convert-sample.sh [OUTPUT_FOLDER]        (default: build/OrderEntry)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/OrderEntry}"
[ -x build/src/app/portavex ] || scripts/build.sh release
export PORTAVEX_HOME="${PORTAVEX_HOME:-$PWD/build/portavex-home}"
# Start from an empty folder, but never wipe a folder that holds something other than an
# earlier conversion.
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
  if ! ls "$out"/*.vbp >/dev/null 2>&1; then
    echo "$out is not empty and holds no VB6 project; choose another output folder" >&2
    exit 1
  fi
  rm -rf "$out"
fi
build/src/app/portavex convert examples --out "$out"
test -f "$out/examples.vbp"
checker=../shared/tools/vb6check
if [ ! -x "$checker" ]; then
  echo "VB6 syntax checker not found at $checker; skipped" >&2
  exit 0
fi
mapfile -t files < <(find "$out" -maxdepth 1 -type f \( -name '*.bas' -o -name '*.frm' -o -name '*.ctl' -o -name '*.cls' -o -name '*.dsr' \))
"$checker" "${files[@]}"
