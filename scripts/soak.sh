#!/usr/bin/env bash
# Memory soak: plays the main road headless for 100,000 and for 1,000,000
# frames, each on a fresh data folder, and prints the peak memory (max RSS)
# of both runs. A new player's first choice comes first; then act 1 stage 1
# is played again and again (its road script repeated every 5,000 frames:
# from the lobby onto the adventure map, into the stage, through its first
# map and out of the second through the pause's Exit). The two figures should
# be within a few percent: nothing the program keeps may grow with the frames.
# Each round ends with the pause's Exit, which saves: the count of saves says
# how many rounds still reached the stage.
#   scripts/soak.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program="$build/app/vesmire"
[ -x "$program" ] || { echo "soak: no $program (build it first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title's touch once, then the lobby's part onwards once per loop.
awk -v loops=200 'BEGIN { n = 0 } !/^#/ && NF { f[n] = $1; $1 = ""; rest[n++] = $0 }
  END { for (k = 0; k < loops; ++k) for (i = 0; i < n; ++i)
          if (k == 0 || f[i] >= 460) print f[i] + 5000 * k rest[i] }' \
  tests/game/road/act1_stage1.input >"$work/road.input"
for frames in 100000 1000000; do
  data="$work/$frames"
  "$program" --headless --frames 700 --input tests/game/road/first_choice.input \
    --data-dir "$data" >/dev/null
  /usr/bin/time -f "%M" -o "$work/rss" \
    "$program" --headless --frames "$frames" --data-dir "$data" --input "$work/road.input" \
    --log >/dev/null 2>"$work/log"
  printf 'frames %8d  max RSS %6d KB  rounds saved at the stage'"'"'s Exit: %d of %d\n' \
    "$frames" "$(cat "$work/rss")" "$(grep -c '^SAVED!$' "$work/log")" $((frames / 5000))
done
