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
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPV_FUZZ=ON -DPV_BUILD_GUI=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_access_export
work="$dir/fuzz-work"
mkdir -p "$work/export"
# Seeds: the fixtures of the reader tests and the sample application, when present.
seeds=(tests/platform/access/fixtures)
[ -d examples ] && seeds+=(examples)
ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/fuzz_access_export" "$work/export" "${seeds[@]}" \
  -artifact_prefix="$work/" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
