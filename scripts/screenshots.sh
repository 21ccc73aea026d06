#!/usr/bin/env bash
# Screenshots of the Qt window and its dialogs, taken under Xvfb into docs/screenshots/:
#   scripts/screenshots.sh [build folder]
# Installs xvfb with apt-get when no X server is at hand. The add-in folder is a temporary one,
# so saved settings and recent files of the user do not show.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
exe="$build/src/app/portavex"
# `portavex gui` runs the window program built beside it.
[ -x "$exe" ] && [ -x "$build/src/app/portavex-gui" ] ||
  { echo "build first (with Qt 6): scripts/build.sh release" >&2; exit 1; }
if ! command -v xvfb-run >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y --no-install-recommends xvfb xauth >/dev/null
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
out="docs/screenshots"
mkdir -p "$out"
PORTAVEX_HOME="$home" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$exe" gui --screenshots "$out" --source "$PWD/examples"
