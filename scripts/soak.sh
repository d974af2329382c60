#!/usr/bin/env bash
# Memory soak: plays the main road headless for 100,000 and for 1,000,000
# frames, each on a fresh data folder after a new player's first choice, and
# prints the peak memory (max RSS) of each run. Nothing the program keeps may
# grow with the frames: the two peaks of a loop should be within a few
# percent. Two loops, each a run of its own:
#
# walk   act 1 stage 1 with its fight once (tests/game/road/act1_stage1.input,
#        5,000 frames), then visited again and again without one
#        (tests/game/road/stage_walk.input, a round every 1,000 frames: from
#        the lobby into the stage's first map and out through the pause's
#        Exit). Its rounds add nothing up, so every round gets there.
# fight  the whole road script repeated every 5,000 frames: the stage's first
#        map fought to its exit portal, out of the second through the pause's
#        Exit. Its rounds earn experience and drops, and the blind script
#        leaves the road at the first screen it does not answer.
#
# The scripts are played blind, by frame numbers. Each line says how many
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
road=tests/game/road/act1_stage1.input
# fight: the title's touch once, then the lobby's part onwards once a round.
awk -v loops=200 'BEGIN { n = 0 } !/^#/ && NF { f[n] = $1; $1 = ""; rest[n++] = $0 }
  END { for (k = 0; k < loops; ++k) for (i = 0; i < n; ++i)
          if (k == 0 || f[i] >= 460) print f[i] + 5000 * k rest[i] }' "$road" >"$work/fight.input"
# walk: the whole road script once, then the walk from frame 5,000 on.
{
  grep -v '^#' "$road"
  awk -v loops=996 'BEGIN { n = 0 } !/^#/ && NF { f[n] = $1; $1 = ""; rest[n++] = $0 }
    END { for (k = 0; k < loops; ++k) for (i = 0; i < n; ++i) print f[i] + 5000 + 1000 * k rest[i] }' \
    tests/game/road/stage_walk.input
} >"$work/walk.input"
for frames in 100000 1000000; do
  for loop in walk fight; do
    data="$work/$loop-$frames"
    "$program" --headless --frames 700 --input tests/game/road/first_choice.input \
      --data-dir "$data" "${seeded[@]}" >/dev/null
    /usr/bin/time -f "%M" -o "$work/rss" \
      "$program" --headless --frames "$frames" --data-dir "$data" --input "$work/$loop.input" \
      --log "${seeded[@]}" >/dev/null 2>"$work/log"
    # The log names each room entered with its frame. A round reached the
    # stage's Exit when the pause's question to leave the stage was followed
    # by the save. A round starts about 200 frames before its lobby touches
    # (the lobby comes then); the first one takes 5,000 frames.
    awk -v frames="$frames" -v loop="$loop" -v rss="$(cat "$work/rss")" '
      function round_of(f) {
        if (f < 5200) return 0
        return 1 + int((f - 5200) / (loop == "walk" ? 1000 : 5000))
      }
      /^frame [0-9]+: room / { frame = substr($2, 1, length($2) - 1) + 0; room = $4; next }
      /^popup: .*exit the current stage\?$/ { leaving = 1; next }
      /^SAVED!$/ { if (leaving) ++exits; leaving = 0; next }
      /^the run ended after / { ran = $5 }
      # The map tutorial of the first lobby visit is part of the road.
      /^tutorial 319 starts$/ && round_of(frame) == 0 { next }
      /^(tutorial|popup)/ { unanswered[++n] = sprintf("  round %d (frame %d, %s): %s",
                            round_of(frame), frame, room, $0) }
      END {
        rounds = loop == "walk" ? 1 + int((frames - 5000) / 1000) : frames / 5000
        printf "%-5s frames %8d  ran %8d  max RSS %6d KB  rounds saved at the stage'"'"'s Exit: %d of %d\n",
               loop, frames, ran, rss, exits, rounds
        for (i = 1; i <= n && i <= 5; ++i) print unanswered[i]
        if (n > 5) printf "  (%d more)\n", n - 5
      }' "$work/log"
  done
done
