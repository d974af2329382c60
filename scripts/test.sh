#!/usr/bin/env bash
# Builds everything and runs every test. With "asan", uses the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
