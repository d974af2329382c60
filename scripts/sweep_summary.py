#!/usr/bin/env python3
"""The sweep's summary: reads the table vesmire_sweep writes (CSV) and prints
markdown: maps cleared per act, character and difficulty, the walls, the
stuck runs with their room, wave and last inputs, the challenge modes and the
frame times. With --check it prints nothing but the story runs not cleared
and exits 1 when there is one.

    scripts/sweep_summary.py docs/sweep.csv --command "scripts/sweep.sh" > docs/sweep.md
    scripts/sweep_summary.py docs/sweep.csv --check
"""

import argparse
import csv
import sys
from collections import defaultdict

CHARACTERS = ["sword", "sword and spells", "bow"]
DIFFICULTIES = ["easy", "normal", "hard"]


def place(r):
    if r["kind"] != "story":
        return r["kind"]
    return f"{r['act']}-{r['stage']}-{r['map']} (room {r['room']})"


def who(r):
    c = int(r["character"])
    return f"character {c} ({CHARACTERS[c]})"


def cell(text):
    return text.replace("|", "\\|").replace("\n", " ")


def summary(rows, command, commit, seconds):
    story = [r for r in rows if r["kind"] == "story"]
    modes = [r for r in rows if r["kind"] != "story"]
    out = []
    add = out.append
    add("# The sweep")
    add("")
    add(f"Made by `{command}` on commit {commit}: {len(rows)} runs"
        + (f" in {seconds // 60} min {seconds % 60} s" if seconds is not None else "") + ".")
    add("The stage bot (`tests/support/bot.h`) plays each run by input alone from a fresh save"
        " set up at the level of `tests/sweep/sweep_levels.h` (the levels the campaign run had at"
        " each stage on easy, and the same lead over the monsters on normal and hard); see"
        " `docs/sweep.csv` for every run.")
    add("")

    add("## Story maps cleared")
    add("")
    present = sorted({(int(r["character"]), int(r["difficulty"])) for r in story})
    if story:
        add("| act | " + " | ".join(f"ch {c} {DIFFICULTIES[d]}" for c, d in present) + " |")
        add("|---|" + "---|" * len(present))
        totals = defaultdict(lambda: [0, 0])
        for act in sorted({int(r["act"]) for r in story}):
            cells = []
            for c, d in present:
                runs = [r for r in story if int(r["act"]) == act and int(r["character"]) == c
                        and int(r["difficulty"]) == d]
                won = sum(r["outcome"] == "cleared" for r in runs)
                totals[(c, d)][0] += won
                totals[(c, d)][1] += len(runs)
                cells.append(f"{won}/{len(runs)}" if runs else "-")
            add(f"| {act} | " + " | ".join(cells) + " |")
        add("| all | " + " | ".join(f"{totals[k][0]}/{totals[k][1]}" for k in present) + " |")
    else:
        add("No story runs in this table.")
    add("")

    add("## Walls: maps not cleared")
    add("")
    add("Easy and normal must be cleared by every character; a wall on hard is data (unless it is"
        " a soft lock, which shows as stuck).")
    add("")
    walls = [r for r in story if r["outcome"] != "cleared"]
    if walls:
        add("| difficulty | map | character | level | outcome | deaths | revives | kills | why |")
        add("|---|---|---|---|---|---|---|---|---|")
        for r in sorted(walls, key=lambda r: (int(r["difficulty"]), int(r["room"]),
                                              int(r["character"]))):
            add(f"| {DIFFICULTIES[int(r['difficulty'])]} | {place(r)} | {who(r)} | {r['level']} |"
                f" {r['outcome']} | {r['deaths']} | {r['revives']} | {r['kills']} |"
                f" {cell(r['why'])} |")
    else:
        add("None.")
    add("")

    add("## Stuck, out of time, killed or crashed")
    add("")
    odd = [r for r in rows if r["outcome"] in ("stuck", "timeout", "killed", "crashed")]
    if odd:
        for r in odd:
            add(f"- {place(r)}, {who(r)}, {DIFFICULTIES[int(r['difficulty'])]}, level {r['level']}:"
                f" **{r['outcome']}** at wave {r['wave']} after {r['game_s']} s: {cell(r['why'])}")
            if r["last_inputs"]:
                add(f"  - last inputs (frame: held): `{r['last_inputs']}`")
    else:
        add("None.")
    add("")

    add("## Challenge modes, played to their loss")
    add("")
    if modes:
        add("The run starts at the wave a player of its level buys (6 x step); `wave` is the wave"
            " it reached.")
        add("")
        add("| mode | character | level of | level | outcome | wave | game s | kills | deaths |"
            " gold | exp |")
        add("|---|---|---|---|---|---|---|---|---|---|---|")
        for r in modes:
            add(f"| {r['kind']} | {who(r)} | {DIFFICULTIES[int(r['difficulty'])]} | {r['level']} |"
                f" {r['outcome']} | {r['wave']} | {r['game_s']} | {r['kills']} | {r['deaths']} |"
                f" {r['gold']} | {r['exp']} |")
    else:
        add("No mode runs in this table.")
    add("")

    add("## Figures per act and difficulty (story maps)")
    add("")
    if story:
        add("| act | difficulty | runs | mean game s | deaths | revives | kills | gold | exp |"
            " mean frame us | worst frame us |")
        add("|---|---|---|---|---|---|---|---|---|---|---|")
        groups = defaultdict(list)
        for r in story:
            groups[(int(r["act"]), int(r["difficulty"]))].append(r)
        for (act, d), runs in sorted(groups.items()):
            n = len(runs)
            add(f"| {act} | {DIFFICULTIES[d]} | {n} |"
                f" {sum(float(r['game_s']) for r in runs) / n:.0f} |"
                f" {sum(int(r['deaths']) for r in runs)} | {sum(int(r['revives']) for r in runs)} |"
                f" {sum(int(r['kills']) for r in runs)} | {sum(int(r['gold']) for r in runs)} |"
                f" {sum(int(r['exp']) for r in runs)} |"
                f" {sum(float(r['mean_frame_us']) for r in runs) / n:.0f} |"
                f" {max(float(r['max_frame_us']) for r in runs):.0f} |")
        add("")
    played = [r for r in rows if float(r["mean_frame_us"]) > 0]
    if played:
        worst = max(played, key=lambda r: float(r["max_frame_us"]))
        add(f"Frame time over all runs (one bot step and its frame, in this build): mean"
            f" {sum(float(r['mean_frame_us']) for r in played) / len(played):.0f} us, worst"
            f" {float(worst['max_frame_us']):.0f} us ({place(worst)}, {who(worst)},"
            f" {DIFFICULTIES[int(worst['difficulty'])]}).")
        add("")
    return "\n".join(out)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("table")
    p.add_argument("--command", default="scripts/sweep.sh")
    p.add_argument("--commit", default="unknown", help="the commit the runs were made on")
    p.add_argument("--seconds", type=int)
    p.add_argument("--check", action="store_true")
    a = p.parse_args()
    with open(a.table, newline="") as f:
        rows = list(csv.DictReader(f))
    if a.check:
        bad = [r for r in rows if r["kind"] == "story" and r["outcome"] != "cleared"]
        for r in bad:
            print(f"sweep: {place(r)}, {who(r)}, {DIFFICULTIES[int(r['difficulty'])]}:"
                  f" {r['outcome']}: {r['why']}" + (f" (last inputs: {r['last_inputs']})"
                                                     if r["last_inputs"] else ""),
                  file=sys.stderr)
        if not rows:
            print("sweep: the table has no runs", file=sys.stderr)
        sys.exit(1 if bad or not rows else 0)
    print(summary(rows, a.command, a.commit, a.seconds))


if __name__ == "__main__":
    main()
