#!/bin/sh
# Runs a command on a display of its own: a private Xvfb with Mesa's software
# GL. The server picks a free display number itself (-displayfd), so runs
# started at the same moment from several checkouts never take one number.
set -eu
dir=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
tries=0
until [ -s "$dir/display" ] && grep -q . "$dir/display"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "with_xvfb: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
# The leak checker stops every thread of the program at its exit; now and then
# its own stopping thread crashes on Mesa's rasterizer threads ("LeakSanitizer
# has encountered a fatal error"), which says nothing about the program. Such
# a run is tried again, up to three runs in all; a leak the checker finds
# ("detected memory leaks") fails as it should.
run() {
    status=0
    "$@" >"$dir/out" 2>&1 || status=$?
    cat "$dir/out"
}
run "$@"
tries=1
while [ "$status" -ne 0 ] && [ "$tries" -lt 3 ] &&
    grep -q "LeakSanitizer has encountered a fatal error" "$dir/out"; do
    echo "with_xvfb: the leak checker itself crashed; running again" >&2
    tries=$((tries + 1))
    run "$@"
done
exit "$status"
