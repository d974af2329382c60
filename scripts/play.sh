#!/usr/bin/env bash
# Builds the release program and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vesmire
exec build/release/app/vesmire "$@"
