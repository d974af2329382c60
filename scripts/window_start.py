#!/usr/bin/env python3
"""How long a fresh program start leaves its window empty: starts the program
N times on a private Xvfb (Mesa's software GL, as tests/with_xvfb.sh runs it),
each time as a new process with `--frames 1 --log`, and times from just before
the process is started to the moment its log line "first frame shown" arrives
(the frame drawn and swapped). Also printed: the program's own figure in that
line (from its start, its libraries already loaded) and the whole run to its
exit. With --vs a second program runs in turn with the first (A B A B ...), so
that both see the same load; the ratio is taken pair by pair.

Each start is a first one (a new data folder, no save) unless --later, which
starts on a data folder the program has already run in once (the save there).

    scripts/window_start.py -n 20 build/release/app/vesmire
    scripts/window_start.py -n 20 --vs /tmp/vesmire-before build/release/app/vesmire
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MARK = "first frame shown "


def start_xvfb(work):
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("window_start: Xvfb did not start; see " + os.path.join(work, "xvfb.log"))
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def one_start(program, extra, data_dir, env):
    """(ms to the first frame from outside, the program's own ms, ms to its exit)"""
    t0 = time.monotonic()
    p = subprocess.Popen([program, "--frames", "1", "--log", "--data-dir", data_dir] + extra,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, env=env)
    seen = own = None
    for raw in p.stderr:
        line = raw.decode(errors="replace")
        if seen is None and line.startswith(MARK):
            seen = (time.monotonic() - t0) * 1e3
            own = float(line[len(MARK):].split()[0])
    status = p.wait()
    ended = (time.monotonic() - t0) * 1e3
    if status != 0 or seen is None:
        sys.exit(f"window_start: {program} ended with {status} without a first frame")
    return seen, own, ended


def summary(name, values, digits=1):
    f = f"7.{digits}f"
    return (f"{name:34s} min {min(values):{f}}  median {statistics.median(values):{f}}"
            f"  max {max(values):{f}}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("-n", type=int, default=10, help="starts of each program (10)")
    ap.add_argument("--vs", help="a second program, run in turn with the first")
    ap.add_argument("--later", action="store_true", help="start where a save already is")
    ap.add_argument("program")
    ap.add_argument("args", nargs="*", help="more options for the program")
    a = ap.parse_args()
    programs = [a.program] + ([a.vs] if a.vs else [])
    work = tempfile.mkdtemp(prefix="vesmire_window_start_")
    xvfb, display = start_xvfb(work)
    env = dict(os.environ, DISPLAY=display)
    results = {p: [] for p in programs}
    try:
        for p in programs:  # one start each that is not counted: caches warm
            one_start(p, a.args, os.path.join(work, "warm"), env)
            shutil.rmtree(os.path.join(work, "warm"))
        for i in range(a.n):
            for p in programs:
                data = os.path.join(work, "data")
                if a.later:
                    one_start(p, a.args, data, env)
                results[p].append(one_start(p, a.args, data, env))
                shutil.rmtree(data)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    load = open("/proc/loadavg").read().split()[:3]
    print(f"{a.n} {'later' if a.later else 'first'} starts each, load {' '.join(load)}, ms:")
    for label, p in zip("AB", programs):
        print(f"{label}: {p}")
        r = results[p]
        print(summary("  to the first frame shown", [x[0] for x in r]))
        print(summary("  the same, the program's own", [x[1] for x in r]))
        print(summary("  to its exit", [x[2] for x in r]))
    if a.vs:
        ratios = [x[0] / y[0] for x, y in zip(results[a.program], results[a.vs])]
        print(summary("A / B, to the first frame, paired", ratios, 2))


if __name__ == "__main__":
    main()
