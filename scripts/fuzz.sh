#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
#   scripts/fuzz.sh [seconds per target, default 20]
# Does nothing (successfully) when clang is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
  echo "fuzz: clang not found, fuzz targets skipped"
  exit 0
fi
# The sanitizer configuration (scripts/build.sh asan) builds the fuzz targets with clang.
dir=build-asan
scripts/build.sh asan >/dev/null
if [ ! -x "$dir/fuzz/fuzz_access_export" ]; then
  echo "fuzz: the sanitizer build has no fuzz targets, skipped"
  exit 0
fi
work="$dir/fuzz-work"
mkdir -p "$work/export"
# Seeds: the fixtures of the reader tests and the sample application, when present.
seeds=(tests/platform/access/fixtures)
[ -d examples ] && seeds+=(examples)
ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/fuzz_access_export" "$work/export" "${seeds[@]}" \
  -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
# The catalog's text readers: query exports and table definitions.
if [ -x "$dir/fuzz/fuzz_jet_catalog_text" ]; then
  mkdir -p "$work/jet"
  jet_seeds=()
  for d in examples/queries examples/tbldef; do [ -d "$d" ] && jet_seeds+=("$d"); done
  ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/fuzz_jet_catalog_text" "$work/jet" "${jet_seeds[@]}" \
    -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
fi
# Macro expressions, references and code templates.
if [ -x "$dir/fuzz/fuzz_macro_expression" ]; then
  mkdir -p "$work/macro"
  ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/fuzz_macro_expression" "$work/macro" tests/macros/fixtures \
    -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
fi
