#!/usr/bin/env bash
# scripts/convert-sample.sh never deletes what it did not write: into a folder that holds a VB6
# project and a file of the user's it converts again and the file stays; a folder that holds
# something else is refused and left as it was. PORTAVEX names the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export PORTAVEX_HOME="$tmp/home"

earlier="$tmp/earlier"
mkdir -p "$earlier"
printf 'Type=Exe\r\nName="Mine"\r\n' > "$earlier/Mine.vbp"
echo "my notes" > "$earlier/notes.txt"
"$root/scripts/convert-sample.sh" "$earlier" > "$tmp/log" 2>&1 || { cat "$tmp/log"; exit 1; }
[ "$(cat "$earlier/notes.txt")" = "my notes" ] || { echo "notes.txt was lost"; exit 1; }
[ -f "$earlier/Mine.vbp" ] || { echo "Mine.vbp was lost"; exit 1; }
[ -f "$earlier/examples.vbp" ] || { echo "no examples.vbp"; exit 1; }

other="$tmp/other"
mkdir -p "$other"
echo "keep" > "$other/data.txt"
if "$root/scripts/convert-sample.sh" "$other" > "$tmp/log2" 2>&1; then
  echo "a folder without a project was converted into"; exit 1
fi
grep -q "holds no VB6 project" "$tmp/log2" || { cat "$tmp/log2"; exit 1; }
[ "$(ls -A "$other")" = "data.txt" ] || { echo "the refused folder changed"; exit 1; }
# The folder is checked before anything is built: a missing program is not built for it.
if PORTAVEX="$tmp/no-such-program" "$root/scripts/convert-sample.sh" "$other" > "$tmp/log3" 2>&1; then
  echo "a folder without a project was converted into"; exit 1
fi
grep -q "holds no VB6 project" "$tmp/log3" || { cat "$tmp/log3"; exit 1; }
# A missing program is built alone, not with every test: the build is asked for the target
# `portavex` (a stand-in cmake notes what it is asked and builds nothing).
mkdir -p "$tmp/bin" "$tmp/fresh"
printf '#!/bin/sh\necho "$@" >> "%s/cmake.log"\ncase "$1" in --build) exit 1;; esac\n' "$tmp" > "$tmp/bin/cmake"
chmod +x "$tmp/bin/cmake"
if PATH="$tmp/bin:$PATH" CXX= PORTAVEX="$tmp/no-such-program" "$root/scripts/convert-sample.sh" "$tmp/fresh" \
    > "$tmp/log4" 2>&1; then
  echo "the stand-in build made a program"; exit 1
fi
grep -q -- "--build .* --target portavex$" "$tmp/cmake.log" || { cat "$tmp/cmake.log" "$tmp/log4"; exit 1; }
# Where the checkers are missing, the last line says so.
if [ ! -x "$root/../shared/tools/vb6check" ]; then
  [ "$(tail -n 1 "$tmp/log")" = "$earlier: converted, not checked" ] || { tail -n 3 "$tmp/log"; exit 1; }
fi
echo "1 passed, 0 failed"
