#!/usr/bin/env bash
# Memory soak: plays the main road's first stage headless (the scripted road,
# then the game left running) for 100,000 and for 1,000,000 frames, each on a
# fresh data folder, and prints the peak memory (max RSS) of both runs. The
# two should be within a few percent: nothing the program keeps may grow
# with the frames.
#   scripts/soak.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program="$build/app/vesmire"
[ -x "$program" ] || { echo "soak: no $program (build it first)" >&2; exit 1; }
input=tests/game/road/act1_stage1.input
for frames in 100000 1000000; do
  data=$(mktemp -d)
  /usr/bin/time -f "%M" -o "$data.rss" \
    "$program" --headless --frames "$frames" --data-dir "$data" --input "$input" >/dev/null
  printf 'frames %8d  max RSS %6d KB\n' "$frames" "$(cat "$data.rss")"
  rm -rf "$data" "$data.rss"
done
