#!/usr/bin/env bash
# Two-copy test: while copy A of the game plays on a data folder, copy B is
# started on the same folder, in four ways, each trial on a fresh folder:
#   held     A holds the lock: B must stop with exit code 4;
#   folder   a folder stands at ".lock" before either starts: both must stop
#            with exit code 4 and nothing is saved;
#   link     a link stands at ".lock": the same;
#   removed  ".lock" is deleted under A, so B gets a lock of its own (the
#            system cannot tell): B's start-up clean-up must still leave A's
#            save in flight (a fresh temporary, planted as A would leave it)
#            and remove only an old one.
#   scripts/two_copies.sh [trials per way, default 20] [build folder, default build/debug]
# Prints one line of figures per way; exits 1 when any trial went wrong.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-20}
build=${2:-build/debug}
program="$build/app/vesmire"
[ -x "$program" ] || { echo "two_copies: no $program (build it first)" >&2; exit 1; }
work=$(mktemp -d)
a_pid=
trap '[ -n "$a_pid" ] && kill "$a_pid" 2>/dev/null; rm -rf "$work"' EXIT
road=(--headless --frames 1000000 --input tests/game/road/act1_stage1.input)
bad=0

# A on the folder, running until it is told to stop; waits for its first save.
start_a() {
  "$program" "${road[@]}" --data-dir "$1" >/dev/null 2>"$1.a_err" &
  a_pid=$!
  for _ in $(seq 100); do [ -e "$1/p0.dat" ] && return; sleep 0.1; done
  echo "two_copies: copy A saved nothing in 10 s" >&2
  exit 1
}

# Ends A as closing its window does; answers its exit code.
stop_a() {
  local code=0
  kill -TERM "$a_pid"
  wait "$a_pid" || code=$?
  a_pid=
  return "$code"
}

run_b() { "$program" --headless --frames 2 --data-dir "$1" >/dev/null 2>"$1.b_err"; }

wrong() {
  bad=$((bad + 1))
  echo "two_copies: $1" >&2
}

held_ok=0
for ((t = 1; t <= trials; ++t)); do
  d="$work/held$t"
  mkdir "$d"
  start_a "$d"
  code=0
  run_b "$d" || code=$?
  if [ "$code" = 4 ] && grep -q "another copy of the game is running" "$d.b_err"; then
    held_ok=$((held_ok + 1))
  else
    wrong "held: B ended with $code: $(cat "$d.b_err")"
  fi
  stop_a || wrong "held: A ended with $?: $(cat "$d.a_err")"
done
echo "held:    $held_ok of $trials second copies stopped with exit code 4"

for way in folder link; do
  ok=0
  for ((t = 1; t <= trials; ++t)); do
    d="$work/$way$t"
    mkdir "$d"
    if [ "$way" = folder ]; then mkdir "$d/.lock"; else ln -s "$work/elsewhere$t" "$d/.lock"; fi
    code_a=0 code_b=0
    "$program" "${road[@]}" --frames 200 --data-dir "$d" >/dev/null 2>"$d.a_err" || code_a=$?
    run_b "$d" || code_b=$?
    if [ "$code_a" = 4 ] && [ "$code_b" = 4 ] && [ ! -e "$d/p0.dat" ] &&
      [ ! -e "$work/elsewhere$t" ] && grep -q "is no regular file" "$d.b_err"; then
      ok=$((ok + 1))
    else
      wrong "$way: A ended with $code_a, B with $code_b: $(cat "$d.a_err" "$d.b_err")"
    fi
  done
  printf '%-8s %d of %d pairs stopped with exit code 4, nothing saved\n' "$way:" "$ok" "$trials"
done

kept=0 old_gone=0 a_ok=0
for ((t = 1; t <= trials; ++t)); do
  d="$work/removed$t"
  mkdir "$d"
  start_a "$d"
  rm "$d/.lock"
  fresh="$d/.p0.dat.tmp-$(printf '%016x' $((t * 7919)))"
  old="$d/.p0.dat.tmp-$(printf '%016x' $((t * 7919 + 1)))"
  echo "half a save" >"$fresh"
  echo "half a save" >"$old"
  touch -d '-1 hour' "$old"
  run_b "$d" || wrong "removed: B ended with $?: $(cat "$d.b_err")"
  if [ -e "$fresh" ]; then kept=$((kept + 1)); else wrong "removed: B deleted A's save in flight"; fi
  if [ ! -e "$old" ]; then old_gone=$((old_gone + 1)); else wrong "removed: B left the old temporary"; fi
  if stop_a && ! grep -q "SAVE FAILED" "$d.a_err"; then
    a_ok=$((a_ok + 1))
  else
    wrong "removed: A's run failed: $(cat "$d.a_err")"
  fi
done
echo "removed: $kept of $trials saves in flight kept by B's clean-up, $old_gone of $trials old" \
  "temporaries removed, $a_ok of $trials runs of A without a failed save"
[ "$bad" = 0 ]
