#!/usr/bin/env bash
# Kill test: starts the game headless on a fresh data folder along a new
# player's first start (the title's first save, then the first choice's
# save) and kills it (SIGKILL) at a random moment of that run; then starts it
# again on the same folder. However the first run ended, the save must be
# whole: the second start finds it readable or absent, keeps nothing aside as
# unreadable, and no temporary of an interrupted save stays behind.
#   scripts/kill_test.sh [trials, default 200] [build folder, default build/debug]
# Prints one line of figures; exits 1 when any trial found a torn save.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-200}
build=${2:-build/debug}
program="$build/app/vesmire"
[ -x "$program" ] || { echo "kill_test: no $program (build it first)" >&2; exit 1; }
road=(--headless --frames 700 --input tests/game/road/first_choice.input)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# How long the whole first start takes here: the kills fall within it.
start=$(date +%s%N)
"$program" "${road[@]}" --data-dir "$work/timing" >/dev/null 2>&1
span_ms=$((($(date +%s%N) - start) / 1000000 + 1))

killed=0 saved=0 torn=0 left=0
for ((t = 1; t <= trials; ++t)); do
  data="$work/$t"
  mkdir "$data"
  "$program" "${road[@]}" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  us=$((((RANDOM << 15) | RANDOM) % (span_ms * 1000)))
  sleep "$(printf '%d.%06d' $((us / 1000000)) $((us % 1000000)))"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2>/dev/null || true
  [ -e "$data/p0.dat" ] && saved=$((saved + 1))
  code=0
  "$program" --headless --frames 2 --data-dir "$data" >/dev/null 2>"$data.err" || code=$?
  if [ "$code" != 0 ] || grep -q "cannot be read" "$data.err" ||
    compgen -G "$data/p0.dat.unreadable-*" >/dev/null; then
    torn=$((torn + 1))
    echo "kill_test: trial $t: the save did not survive (exit $code):" >&2
    cat "$data.err" >&2
  fi
  compgen -G "$data/.p0.dat.tmp*" >/dev/null && left=$((left + 1))
  rm -rf "$data" "$data.err"
done
echo "kill_test: $trials trials over a ${span_ms} ms first start: $killed killed mid-run," \
  "$saved with a save on disk at the kill, $torn torn saves, $left with a temporary left after" \
  "the next start"
[ "$torn" = 0 ]
