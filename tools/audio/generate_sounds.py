#!/usr/bin/env python3
"""Makes the game's sounds: one file per sound of the catalogue.

    generate_sounds.py --list sound_list.json --out DIR --oggenc OGGENC
                       [--only REGEX] [--jobs N]

The list is the catalogue as the game registers it (vesmire_sound_list
writes it): every sound's name, group and length. Each effect is made by the
first recipe of effects.py whose name pattern matches and written as
DIR/<name>.wav; each music track (the music group) is made by music.py and
encoded as DIR/<name>.ogg. Every file is exactly the catalogue's length.
Files of sounds the catalogue no longer has are removed. A sound no recipe
knows fails the run, naming it.

Levels are set and then checked here: no sample above PEAK (well below full
scale), the sounding part's loudness inside a band per kind, a one-shot
starting and ending on silence and reaching its level quickly, and a loop
whose end runs into its start without a jump.

Everything is made deterministically: a recipe's random picks come from a
generator seeded by the sound's name.
"""

import argparse
import json
import multiprocessing
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

import effects
import music
from synth import RATE, fade_edges, frames

PEAK = 10 ** (-3 / 20)           # -3 dBFS
EFFECT_LOUDNESS = 10 ** (-16 / 20)
# The music sits under the effects.
MUSIC_LOUDNESS = 10 ** (-21 / 20)
# The band the sounding part's loudness (RMS) must land in.
QUIETEST, LOUDEST = 10 ** (-36 / 20), 10 ** (-9 / 20)
ATTACK_SECONDS = 0.08


def seed_of(name):
    return zlib.crc32(name.encode())


def sounding_rms(x):
    """The loudness of the part that sounds: up to the last sample above a
    hundredth of the peak."""
    loud = np.nonzero(np.abs(x) > 0.01 * np.max(np.abs(x)))[0]
    part = x[: loud[-1] + 1] if len(loud) else x
    return float(np.sqrt(np.mean(part ** 2)))


def level(x, loudness):
    peak = float(np.max(np.abs(x)))
    if peak == 0:
        raise ValueError("silent")
    gain = min(PEAK / peak, loudness / sounding_rms(x))
    return x * gain


def check(x, looped):
    """Problems with a made sound, as text; empty when it is fine."""
    out = []
    peak = float(np.max(np.abs(x)))
    if peak > PEAK + 1e-6:
        out.append(f"peak {peak:.3f} above {PEAK:.3f}")
    rms = sounding_rms(x)
    if not QUIETEST <= rms <= LOUDEST:
        out.append(f"loudness {20 * np.log10(rms):.1f} dBFS outside the band")
    if looped:
        steps = np.abs(np.diff(x))
        if abs(x[0] - x[-1]) > 1.5 * float(np.max(steps)) + 1e-4:
            out.append("the loop's end jumps to its start")
    else:
        if abs(x[0]) > 1e-3 or abs(x[-1]) > 1e-3:
            out.append("does not start and end on silence")
        first = np.nonzero(np.abs(x) > 0.1 * peak)[0]
        if len(first) == 0 or first[0] > frames(ATTACK_SECONDS):
            out.append("its attack is slow")
    return out


def pcm16(x):
    return np.round(np.clip(x, -1.0, 1.0) * 32767).astype("<i2").tobytes()


def write_wav(path, x):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm16(x))


def make(job):
    entry, music_group, out_dir, oggenc = job
    name = entry["name"]
    n = frames(entry["seconds"])
    rng = np.random.default_rng(seed_of(name))
    is_music = entry["group"] == music_group
    if is_music:
        x = music.make_track(name, n, rng)
        looped = True
        x = level(x, MUSIC_LOUDNESS)
    else:
        recipe = effects.recipe_for(name)
        if recipe is None:
            return name, ["no recipe makes it"]
        looped = bool(effects.LOOPED.fullmatch(name))
        x = recipe(rng, n, effects.variant_of(name))
        if len(x) != n:
            return name, [f"the recipe made {len(x)} samples, not {n}"]
        if not looped:
            x = fade_edges(x)
        x = level(x, EFFECT_LOUDNESS)
    problems = check(x, looped)
    if problems:
        return name, problems
    if is_music:
        with tempfile.TemporaryDirectory() as tmp:
            wav = pathlib.Path(tmp) / (name + ".wav")
            write_wav(wav, x)
            subprocess.run([oggenc, "-Q", "-q", "2", "--serial", str(seed_of(name) & 0x7FFFFFFF),
                            "-o", str(out_dir / (name + ".ogg")), str(wav)], check=True)
    else:
        write_wav(out_dir / (name + ".wav"), x)
    return name, []


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--list", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--oggenc", default="oggenc")
    ap.add_argument("--only", help="make only the sounds whose name matches")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = ap.parse_args()

    with open(args.list, encoding="utf-8") as f:
        listing = json.load(f)
    out_dir = pathlib.Path(args.out)
    out_dir.mkdir(parents=True, exist_ok=True)
    stamp = out_dir / ".generated"
    if stamp.exists():
        stamp.unlink()
    sounds = listing["sounds"]
    if args.only:
        sounds = [s for s in sounds if re.search(args.only, s["name"])]
    jobs = [(s, listing["music_group"], out_dir, args.oggenc) for s in sounds]
    # The long ones first, so the workers finish together.
    jobs.sort(key=lambda j: -j[0]["seconds"])
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.map(make, jobs, chunksize=1)
    failed = [(name, p) for name, p in results if p]
    for name, problems in sorted(failed):
        print(f"generate_sounds: {name}: {'; '.join(problems)}", file=sys.stderr)
    if failed:
        return 1

    if not args.only:
        names = {s["name"] for s in listing["sounds"]}
        for f in out_dir.iterdir():
            if f.suffix in (".wav", ".ogg") and f.stem not in names:
                f.unlink()
        stamp.write_text(f"{len(sounds)} sounds\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
