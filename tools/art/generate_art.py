#!/usr/bin/env python3
"""Draws the game's art: one PNG per sprite of the catalogue.

    generate_art.py --list sprite_list.json --out DIR [--only REGEX] [--jobs N]

The list is the catalogue as the game registers it (vesmire_sprite_list
writes it): every sprite's name, size, frame count and origin. Each sprite's
image is its frames side by side, each at the catalogue's size, drawn by the
first drawer whose name pattern matches (the draw_*.py modules beside this
file). A sprite no drawer knows gets no image, so the game draws its
placeholder box; its name goes to DIR/unknown.txt and is said once here.
Images of sprites the catalogue no longer has are removed.

Everything is drawn deterministically: a drawer's random picks come from a
generator seeded by the sprite's name.
"""

import argparse
import json
import multiprocessing
import os
import pathlib
import re
import sys

import cairo

import draw_actors
import draw_effects
import draw_stage
import draw_ui
from paint import Sprite

# Most specific first: the first pattern that matches the whole name draws it.
DRAWERS = draw_stage.DRAWERS + draw_ui.DRAWERS + draw_effects.DRAWERS + draw_actors.DRAWERS
COMPILED = [(re.compile(p), fn) for p, fn in DRAWERS]


def drawer_for(name):
    for pattern, fn in COMPILED:
        if pattern.fullmatch(name):
            return fn
    return None


def render(job):
    entry, icons, out = job
    s = Sprite(entry, icons.get(entry["name"], []))
    fn = drawer_for(s.name)
    if fn is None:
        return s.name, False
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, s.w * s.frames), max(1, s.h))
    cr = cairo.Context(surface)
    for f in range(s.frames):
        cr.save()
        cr.translate(f * s.w, 0)
        cr.rectangle(0, 0, s.w, s.h)
        cr.clip()
        fn(cr, s, f)
        cr.restore()
    surface.flush()
    surface.write_to_png(str(out / (s.name + ".png")))
    return s.name, True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--list", required=True, type=pathlib.Path)
    ap.add_argument("--out", required=True, type=pathlib.Path)
    ap.add_argument("--only", help="draw only the sprites whose name matches (a look at a few)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = ap.parse_args()

    catalogue = json.loads(args.list.read_text())
    sprites = catalogue["sprites"]
    icons = catalogue.get("item_icons", {})
    if args.only:
        only = re.compile(args.only)
        sprites = [e for e in sprites if only.search(e["name"])]
    args.out.mkdir(parents=True, exist_ok=True)
    # The catalogue names a few sprites more than once (the later entry is
    # refused by the game); only the sprite it keeps is drawn.
    jobs = [(e, icons, args.out) for e in sprites]
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        results = pool.map(render, jobs, chunksize=4)

    drawn = {name for name, ok in results if ok}
    unknown = sorted(name for name, ok in results if not ok)
    if not args.only:
        for old in args.out.glob("*.png"):
            if old.stem not in drawn:
                old.unlink()
        (args.out / "unknown.txt").write_text("".join(n + "\n" for n in unknown))
        (args.out / ".generated").write_text(f"{len(drawn)} drawn, {len(unknown)} unknown\n")
    if unknown:
        print(
            f"art: {len(unknown)} sprites have no drawer yet and stay placeholders: "
            + ", ".join(unknown),
            file=sys.stderr,
        )
    print(f"art: {len(drawn)} sprites drawn into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
