#!/usr/bin/env bash
# Configures and builds one configuration, every target or the ones named:
#   scripts/build.sh [release|asan] [TARGET...]      (scripts/build.sh release portavex)
set -euo pipefail
cd "$(dirname "$0")/.."
config="${1:-release}"
shift || true
jobs="$(nproc)"
case "$config" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1" "-DCMAKE_C_FLAGS_RELEASE=-O1") ;;
  # The sanitizer configuration is built with clang when it is there, so that the same build
  # also holds the libFuzzer targets (scripts/fuzz.sh) and CI compiles the sources only twice.
  asan)    dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DPV_SANITIZE=ON -DPV_BUILD_GUI=OFF)
           if command -v clang++ >/dev/null && command -v clang >/dev/null; then
             export CC=clang CXX=clang++
             flags+=(-DPV_FUZZ=ON "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link" "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link")
           fi ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
# A build folder configured with another compiler keeps it in its cache: start that one afresh.
if [ -n "${CXX:-}" ] && [ -f "$dir/CMakeCache.txt" ] &&
   ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*$(basename "$CXX")\$" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$dir" -j "$jobs" "${targets[@]}"
