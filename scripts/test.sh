#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the release and the sanitizer configurations and
# runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
for config in release asan; do
  scripts/build.sh "$config"
  dir=build; [ "$config" = asan ] && dir=build-asan
  (cd "$dir" && ctest --output-on-failure -j "$(nproc)")
done
