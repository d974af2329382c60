#!/usr/bin/env bash
# Memory soak: plays the main road headless for 100,000 and for 1,000,000
# frames, each on a fresh data folder, and prints the peak memory (max RSS)
# of both runs. A new player's first choice comes first; then act 1 stage 1
# is played again and again (its road script repeated every 5,000 frames:
# from the lobby onto the adventure map, into the stage, through its first
# map and out of the second through the pause's Exit). The two figures should
# be within a few percent: nothing the program keeps may grow with the frames.
#
# The script is played blind, by frame numbers. Each line says how many
# frames the run lasted (the game can be quit by the script's own touches
# once it is off its road), how many rounds saved at the stage's Exit, and
# each screen the script met that it does not answer (a tutorial, a popup),
# with the round and the room it came in.
#   scripts/soak.sh [build folder, default build/release] [seed]
# A seed makes the runs replay (the game's --seed); without one the game
# seeds itself from the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seed=${2:-}
program="$build/app/vesmire"
[ -x "$program" ] || { echo "soak: no $program (build it first)" >&2; exit 1; }
seeded=()
[ -n "$seed" ] && seeded=(--seed "$seed")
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
    --data-dir "$data" "${seeded[@]}" >/dev/null
  /usr/bin/time -f "%M" -o "$work/rss" \
    "$program" --headless --frames "$frames" --data-dir "$data" --input "$work/road.input" \
    --log "${seeded[@]}" >/dev/null 2>"$work/log"
  # The log names each room entered with its frame; a round is the 5,000
  # frames from its lobby visit on (the lobby comes about 200 frames into
  # them). A round reached the stage's Exit when
  # the pause's question to leave the stage was followed by the save.
  awk -v frames="$frames" -v rss="$(cat "$work/rss")" '
    function round_of(f) { return f < 5200 ? 0 : int((f - 200) / 5000) }
    /^frame [0-9]+: room / { frame = substr($2, 1, length($2) - 1) + 0; room = $4; next }
    /^popup: .*exit the current stage\?$/ { leaving = 1; next }
    /^SAVED!$/ { if (leaving) ++exits; leaving = 0; next }
    /^the run ended after / { ran = $5 }
    # The map tutorial of the first lobby visit is part of the road.
    /^tutorial 319 starts$/ && round_of(frame) == 0 { next }
    /^(tutorial|popup)/ { unanswered[++n] = sprintf("  round %d (frame %d, %s): %s",
                          round_of(frame), frame, room, $0) }
    END {
      printf "frames %8d  ran %8d  max RSS %6d KB  rounds saved at the stage'"'"'s Exit: %d of %d\n",
             frames, ran, rss, exits, frames / 5000
      for (i = 1; i <= n && i <= 5; ++i) print unanswered[i]
      if (n > 5) printf "  (%d more)\n", n - 5
    }' "$work/log"
done
