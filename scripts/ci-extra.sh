#!/usr/bin/env bash
# Extra CI steps after the tests of both configurations.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-format.sh
scripts/fuzz.sh 20
scripts/convert-sample.sh
