#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the repository's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/vesmire-format.$$; then
  grep -o '^[^:]*' /tmp/vesmire-format.$$ | sort -u | sed 's/^/unformatted: /' >&2
  rm -f /tmp/vesmire-format.$$
  echo "run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
  exit 1
fi
rm -f /tmp/vesmire-format.$$
