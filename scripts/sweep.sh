#!/usr/bin/env bash
# The sweep: the stage bot plays every story map (rooms 13-84) with each
# character on each difficulty, and both challenge modes to their loss, by
# input alone, a process per run (tests/sweep, the program vesmire_sweep of
# the test build). Writes the table (CSV) and its summary (markdown).
#
#   scripts/sweep.sh                       the whole sweep into docs/sweep.csv, docs/sweep.md
#   scripts/sweep.sh --sample              CI's sample: each act's boss map with each
#                                          character on easy; fails unless every run clears
#   scripts/sweep.sh --rooms 13-30 --characters 0 --difficulties 0 --modes none
#                                          a selection (any of the driver's options)
#
# Options of the script itself (before the driver's):
#   --build DIR     the build folder holding tests/vesmire_sweep (default build/debug;
#                   it is built first when missing)
#   --csv FILE      the table (default docs/sweep.csv; --sample: a temporary file)
#   --md FILE       the summary (default docs/sweep.md; --sample: a temporary file)
#   --check         exit 1 unless every story run of the selection is cleared
# The driver's options (see tests/sweep/main.cpp) pass through; --jobs is 4 unless given
# (at most 6 on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/debug
csv=""
md=""
check=0
sample=0
driver_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --csv) csv=$2; shift 2 ;;
    --md) md=$2; shift 2 ;;
    --check) check=1; shift ;;
    --sample) sample=1; check=1; shift ;;
    *) driver_args+=("$1"); shift ;;
  esac
done
command_line="scripts/sweep.sh"
if [ $sample -eq 1 ]; then command_line+=" --sample"; fi
if [ ${#driver_args[@]} -gt 0 ]; then command_line+=" ${driver_args[*]}"; fi
if [ $sample -eq 1 ]; then
  # Act A's boss map is the last map of its stage 6: room 13 + 18 (A - 1) + 17.
  driver_args=(--rooms 30,48,66,84 --characters 0,1,2 --difficulties 0 --modes none
               "${driver_args[@]}")
fi
case " ${driver_args[*]-} " in *" --jobs "*) ;; *) driver_args=(--jobs 4 "${driver_args[@]}") ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$csv" ]; then
  if [ $sample -eq 1 ]; then csv="$work/sweep.csv"; else csv=docs/sweep.csv; fi
fi
if [ -z "$md" ]; then
  if [ $sample -eq 1 ]; then md="$work/sweep.md"; else md=docs/sweep.md; fi
fi

program="$build/tests/vesmire_sweep"
if [ ! -x "$program" ]; then
  preset=$(basename "$build")
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target vesmire_sweep
fi

total=$("$program" --list "${driver_args[@]}" | wc -l)
echo "sweep: $total runs, ${driver_args[*]}" >&2
started=$(date +%s)
# The driver tells "progress DONE TOTAL" as runs end: a bar on a terminal,
# a line every tenth otherwise.
set +e
"$program" --progress --out "$work/rows.csv" "${driver_args[@]}" 2>&1 >/dev/null |
  while read -r word done all rest; do
    [ "$word" = progress ] || { echo "$word $done $all $rest" >&2; continue; }
    elapsed=$(( $(date +%s) - started ))
    if [ -t 2 ]; then
      width=40
      filled=$(( all > 0 ? done * width / all : width ))
      bar=$(printf '%*s' "$filled" '' | tr ' ' '#')
      printf '\r[%-*s] %d/%d  %dm%02ds' "$width" "$bar" "$done" "$all" $((elapsed / 60)) \
        $((elapsed % 60)) >&2
      [ "$done" -lt "$all" ] || echo >&2
    elif [ "$all" -gt 0 ] && { [ $((done * 10 % all)) -lt 10 ] || [ "$done" -eq "$all" ]; }; then
      echo "sweep: $done/$all runs done ($((elapsed / 60))m$((elapsed % 60))s)" >&2
    fi
  done
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || { echo "sweep: the driver failed ($status)" >&2; exit "$status"; }

mkdir -p "$(dirname "$csv")" "$(dirname "$md")"
cp "$work/rows.csv" "$csv"
python3 scripts/sweep_summary.py "$csv" --command "$command_line" \
  --seconds $(( $(date +%s) - started )) >"$md"
echo "sweep: table $csv, summary $md" >&2
if [ $check -eq 1 ]; then
  python3 scripts/sweep_summary.py "$csv" --check
fi
