"""The stage: each act's parallax backgrounds and ground tileset, and the map
pieces (gates, veils, door circles, the conveyor, dispensers, the portal)."""

import math

import cairo

from paint import (OUTLINE, alpha, dark, ellipse, flat, glow, hexc, light, mix, nothing, poly,
                   rgrad, rrect, shaded, src, star, text, vgrad)

# One palette per act: sky top and bottom, far and near scenery, ground top,
# ground body, its dark, a trim.
ACTS = {
    1: dict(sky=("#6fb4e8", "#d8efe0"), far="#7aa890", near="#3f7a48", top="#5cb040",
            body="#8a5a34", deep="#4a2e1c", trim="#f0e0a0", rock="#9a8a78"),
    2: dict(sky=("#f0a050", "#f8e0a0"), far="#d8a868", near="#b8844a", top="#e8c884",
            body="#c89a5a", deep="#7a5430", trim="#3aa6a0", rock="#c8a070"),
    3: dict(sky=("#1c1828", "#3a3450"), far="#3a3650", near="#2a2638", top="#7a8a70",
            body="#5a5868", deep="#2a2834", trim="#60e0a0", rock="#6a6878"),
    4: dict(sky=("#3a1018", "#a84830"), far="#4a2026", near="#2a1418", top="#8a8c98",
            body="#4a4450", deep="#241e28", trim="#e04030", rock="#6a6470"),
}


def pal(act, key):
    return hexc(ACTS[act][key])


def periodic(rng, w, n, amp):
    """A height profile that wraps around w: a sum of n sines with whole periods."""
    terms = [(rng.randint(1, 6), rng.uniform(0, 6.28), amp * rng.uniform(0.3, 1) / (i + 1)) for i in range(n)]
    return lambda x: sum(a * math.sin(2 * math.pi * k * x / w + ph) for k, ph, a in terms)


def ridge(cr, w, base, h, fn, colour, bottom, step=4):
    cr.move_to(0, bottom)
    x = 0
    while x <= w:
        cr.line_to(x, base - h * (0.5 + 0.5 * fn(x) / max(1e-6, abs(h))))
        x += step
    cr.line_to(w, bottom)
    cr.close_path()
    src(cr, colour)
    cr.fill()


def clouds(cr, s, w, y0, y1, n, colour):
    rng = s.rng(3)
    for i in range(n):
        cx, cy = rng.uniform(0, w), rng.uniform(y0, y1)
        r = rng.uniform(18, 38)
        for dx in (-w, 0, w):  # wraps across the seam
            for k in range(5):
                ox, oy = (k - 2) * r * 0.8, -abs(k - 2) * r * -0.15 - (r * 0.3 if k == 2 else 0)
                ellipse(cr, cx + dx + ox, cy + oy, r * (1.1 - abs(k - 2) * 0.15), r * 0.7)
                src(cr, colour)
                cr.fill()


def back_far(act):
    def draw(cr, s, f):
        w, h = s.w, s.h
        a, b = ACTS[act]["sky"]
        cr.set_source(vgrad(0, h, [(0, hexc(a)), (1, hexc(b))]))
        cr.paint()
        rng = s.rng()
        if act == 1:
            clouds(cr, s, w, 40, 200, 7, (1, 1, 1, 0.75))
            ridge(cr, w, 330, 120, periodic(rng, w, 4, 60), alpha(pal(1, "far"), 1), h)
            ridge(cr, w, 400, 80, periodic(rng, w, 5, 40), mix(pal(1, "far"), pal(1, "near"), 0.5), h)
        elif act == 2:
            glow(cr, w * 0.7, 150, 110, hexc("#fff4c0", 0.9))
            cr.arc(w * 0.7, 150, 46, 0, 2 * math.pi)
            src(cr, hexc("#fff8e0"))
            cr.fill()
            clouds(cr, s, w, 60, 140, 3, (1, 0.95, 0.85, 0.5))
            ridge(cr, w, 360, 90, periodic(rng, w, 3, 50), pal(2, "far"), h)
            # far pyramids
            for px in (w * 0.2, w * 0.32, w * 0.8):
                poly(cr, [(px - 70, 360), (px, 270), (px + 70, 360)])
                src(cr, dark(pal(2, "far"), 0.15))
                cr.fill()
            ridge(cr, w, 420, 60, periodic(rng, w, 4, 30), mix(pal(2, "far"), pal(2, "near"), 0.5), h)
        elif act == 3:
            # the dungeon's far wall: brick courses and arches in the dark
            for y in range(0, h, 40):
                off = 40 if (y // 40) % 2 else 0
                for x in range(-80, w + 80, 80):
                    rrect(cr, x + off + 2, y + 2, 76, 36, 4)
                    src(cr, alpha(light(hexc(ACTS[3]["sky"][1]), 0.06), 1))
                    cr.fill()
            for i in range(4):
                ax = i * w / 4 + w / 8
                cr.move_to(ax - 80, h)
                cr.line_to(ax - 80, 220)
                cr.arc(ax, 220, 80, math.pi, 0)
                cr.line_to(ax + 80, h)
                cr.close_path()
                cr.set_source(vgrad(140, h, [(0, hexc("#0c0a14")), (1, hexc("#1a1624"))]))
                cr.fill()
                glow(cr, ax - 110, 200, 40, hexc("#ffb040", 0.7))
        else:
            clouds(cr, s, w, 30, 160, 6, (0.2, 0.05, 0.08, 0.5))
            ridge(cr, w, 420, 70, periodic(rng, w, 4, 40), pal(4, "far"), h)

    return draw


def back_fortress(cr, s, f):
    w, h = s.w, s.h
    rng = s.rng()
    col = dark(pal(4, "far"), 0.3)
    x = 0
    while x < w:
        tw = rng.choice((60, 80, 110))
        th = rng.uniform(120, 260)
        cr.rectangle(x, h - th, tw, th)
        for k in range(int(tw // 20)):
            cr.rectangle(x + k * 20, h - th - 14, 12, 14)
        src(cr, col)
        cr.fill()
        for k in range(2):
            cr.rectangle(x + tw * 0.3 + k * tw * 0.25, h - th + 30, 6, 14)
            src(cr, hexc("#ff8040", 0.8))
            cr.fill()
        x += tw + rng.choice((0, 20, 40))
    cr.rectangle(0, h - 90, w, 90)
    src(cr, col)
    cr.fill()


def back_near(act):
    """The near layer (512 x 512 from y 240): scenery standing behind the ground."""

    def draw(cr, s, f):
        # drawn three times side by side, so what crosses an edge wraps
        for dx in (-s.w, 0, s.w):
            cr.save()
            cr.translate(dx, 0)
            scenery(cr, s)
            cr.restore()

    def scenery(cr, s):
        w, h = s.w, s.h
        rng = s.rng()
        near = pal(act, "near")
        if act == 1:
            # a row of trees, trunks and round crowns, lighter at the top
            ridge(cr, w, 300, 60, periodic(rng, w, 3, 30), dark(near, 0.2), h)
            for i in range(6):
                x = (i + 0.5) * w / 6 + rng.uniform(-20, 20)
                top = rng.uniform(140, 220)
                rrect(cr, x - 9, top + 60, 18, h - top, 4)
                shaded(cr, hexc("#5a3a24"), top, h, width=2)
                for k in range(4):
                    cx, cy = x + rng.uniform(-30, 30), top + rng.uniform(0, 70)
                    cr.arc(cx, cy, rng.uniform(34, 50), 0, 2 * math.pi)
                    shaded(cr, light(near, 0.08 * k), cy - 50, cy + 50, width=2)
        elif act == 2:
            ridge(cr, w, 330, 80, periodic(rng, w, 3, 40), near, h)
            for i in range(3):
                x = (i + 0.5) * w / 3 + rng.uniform(-30, 30)
                base = 320
                rrect(cr, x - 12, base - 120, 24, 130, 12)
                shaded(cr, hexc("#4a8a4a"), base - 120, base, width=2)
                for side, hy in ((-1, 70), (1, 50)):
                    cr.move_to(x + side * 12, base - hy)
                    cr.line_to(x + side * 34, base - hy)
                    cr.line_to(x + side * 34, base - hy - 40)
                    src(cr, OUTLINE)
                    cr.set_line_width(18)
                    cr.stroke_preserve()
                    src(cr, hexc("#4a8a4a"))
                    cr.set_line_width(14)
                    cr.stroke()
        elif act == 3:
            for i in range(4):
                x = (i + 0.5) * w / 4
                rrect(cr, x - 28, 80, 56, h - 80, 4)
                shaded(cr, near, 80, h, width=2)
                rrect(cr, x - 38, 70, 76, 24, 4)
                shaded(cr, light(near, 0.1), 70, 94, width=2)
                for k in range(int((h - 100) // 48)):
                    cr.move_to(x - 28, 110 + k * 48)
                    cr.line_to(x + 28, 110 + k * 48)
                src(cr, dark(near, 0.4))
                cr.set_line_width(2)
                cr.stroke()
                glow(cr, x + 48, 200, 30, hexc("#60e0a0", 0.5))
        else:
            cr.rectangle(0, 260, w, h - 260)
            for k in range(8):
                cr.rectangle(k * 64 + 8, 230, 40, 32)
            shaded(cr, near, 230, h, width=2)
            for k in range(4):
                x = k * 128 + 40
                rrect(cr, x, 300, 40, 90, 20)
                src(cr, hexc("#ff6030", 0.6))
                cr.fill()
                poly(cr, [(x + 60, 260), (x + 60, 400), (x + 100, 400), (x + 100, 260)])
                src(cr, hexc("#8a1a20", 0.9))
                cr.fill()

    return draw


# ------------------------------------------------------------------ the tileset

CELL = 64


def tileset(act):
    """A 4 x 4 sheet of 64 px cells (the level generator's tile layers name
    them by cell): row 0 the ground's top (left end, two middles, right end),
    row 1 the ground below it (same order), row 2 the jump-through platform
    (left, middle, right; 16 px high) and a wall's cap, row 3 wall faces and
    the deep fill."""

    def draw(cr, s, f):
        P = {k: pal(act, k) for k in ("top", "body", "deep", "trim", "rock")}
        rng = s.rng()
        for col in range(4):
            for row in range(4):
                cr.save()
                cr.translate(col * CELL, row * CELL)
                cr.rectangle(0, 0, CELL, CELL)
                cr.clip()
                cell(cr, act, P, col, row, rng)
                cr.restore()

    return draw


def fill_body(cr, act, P, rng, top=0):
    cr.rectangle(0, top, CELL, CELL - top)
    cr.set_source(vgrad(top, CELL, [(0, P["body"]), (1, dark(P["body"], 0.12))]))
    cr.fill()
    if act in (3, 4):  # stone blocks
        for y in range(top, CELL, 32):
            off = 16 if (y // 32) % 2 else 0
            for x in range(-32 + off, CELL, 32):
                rrect(cr, x + 1.5, y + 1.5, 29, 29, 3)
                src(cr, alpha(dark(P["body"], 0.35), 1))
                cr.set_line_width(2)
                cr.stroke()
    else:  # soil with stones
        for i in range(5):
            x, y = rng.uniform(4, CELL - 4), rng.uniform(top + 6, CELL - 4)
            ellipse(cr, x, y, rng.uniform(3, 6), rng.uniform(2, 4))
            flat(cr, P["rock"], outline=alpha(dark(P["body"], 0.4), 1), width=1)


def top_edge(cr, act, P, rng):
    fill_body(cr, act, P, rng)
    if act == 1:  # grass over soil
        cr.rectangle(0, 0, CELL, 14)
        cr.set_source(vgrad(0, 14, [(0, light(P["top"], 0.2)), (1, P["top"])]))
        cr.fill()
        for x in range(0, CELL, 6):
            poly(cr, [(x, 12), (x + 3, 20 + (x * 7) % 6), (x + 6, 12)])
            src(cr, P["top"])
            cr.fill()
    elif act == 2:  # a rim of fine sand
        cr.rectangle(0, 0, CELL, 12)
        cr.set_source(vgrad(0, 12, [(0, light(P["top"], 0.25)), (1, P["top"])]))
        cr.fill()
    else:  # a cap of dressed stone, mossy in the dungeon, iron-edged in the fortress
        cr.rectangle(0, 0, CELL, 12)
        cr.set_source(vgrad(0, 12, [(0, light(P["top"], 0.2)), (1, dark(P["top"], 0.1))]))
        cr.fill()
        for x in range(0, CELL, 16):
            cr.move_to(x + 0.5, 0)
            cr.line_to(x + 0.5, 12)
        src(cr, dark(P["top"], 0.4))
        cr.set_line_width(1)
        cr.stroke()
        if act == 4:
            for x in range(8, CELL, 32):
                cr.arc(x, 6, 2, 0, 2 * math.pi)
                src(cr, P["trim"])
                cr.fill()
    cr.move_to(0, 0.75)
    cr.line_to(CELL, 0.75)
    src(cr, alpha(OUTLINE, 0.9))
    cr.set_line_width(1.5)
    cr.stroke()


def side_shade(cr, side):
    # the ground's end: a dark rim on its open side
    x0 = 0 if side < 0 else CELL - 10
    g = cairo.LinearGradient(x0, 0, x0 + 10, 0)
    a, b = ((0, 0, 0, 0.55), (0, 0, 0, 0)) if side < 0 else ((0, 0, 0, 0), (0, 0, 0, 0.55))
    g.add_color_stop_rgba(0, *a)
    g.add_color_stop_rgba(1, *b)
    cr.set_source(g)
    cr.rectangle(x0, 0, 10, CELL)
    cr.fill()
    cr.move_to(0.75 if side < 0 else CELL - 0.75, 0)
    cr.line_to(0.75 if side < 0 else CELL - 0.75, CELL)
    src(cr, OUTLINE)
    cr.set_line_width(1.5)
    cr.stroke()


def platform(cr, act, P, part):
    h = 16
    wood = {1: "#9a6a3a", 2: "#b08858", 3: "#6a6878", 4: "#6a6c78"}[act]
    c = hexc(wood)
    x0 = 2 if part == 0 else 0
    x1 = CELL - 2 if part == 2 else CELL
    rrect(cr, x0, 1, x1 - x0, h - 2, 3 if part != 1 else 0)
    shaded(cr, c, 0, h, width=1.5)
    for x in range(8, CELL, 22):
        cr.move_to(x, 3)
        cr.line_to(x, h - 3)
    src(cr, dark(c, 0.35))
    cr.set_line_width(1)
    cr.stroke()
    cr.rectangle(x0, 1, x1 - x0, 3)
    src(cr, alpha(light(c, 0.35), 0.8))
    cr.fill()


def wall(cr, act, P, variant, rng):
    c = P["rock"] if act in (1, 2) else P["body"]
    cr.rectangle(0, 0, CELL, CELL)
    src(cr, dark(c, 0.05))
    cr.fill()
    for y in range(0, CELL, 16):
        off = 8 if (y // 16 + variant) % 2 else 0
        for x in range(-16 + off, CELL, 16):
            rrect(cr, x + 1, y + 1, 14, 14, 2)
            shaded(cr, mix(c, P["deep"], rng.uniform(0, 0.25)), y, y + 16,
                   outline=dark(c, 0.45), width=1)


def cell(cr, act, P, col, row, rng):
    if row == 0:
        top_edge(cr, act, P, rng)
        if col == 0:
            side_shade(cr, -1)
        elif col == 3:
            side_shade(cr, 1)
    elif row == 1:
        fill_body(cr, act, P, rng)
        if col == 0:
            side_shade(cr, -1)
        elif col == 3:
            side_shade(cr, 1)
    elif row == 2:
        if col < 3:
            platform(cr, act, P, col)
        else:
            wall(cr, act, P, 0, rng)
            cr.rectangle(0, 0, CELL, 10)
            src(cr, light(P["top"], 0.1))
            cr.fill()
    else:
        if col < 2:
            wall(cr, act, P, col, rng)
        elif col == 2:
            cr.rectangle(0, 0, CELL, CELL)
            src(cr, P["deep"])
            cr.fill()
        else:
            fill_body(cr, act, P, rng)


# ------------------------------------------------------------------ map pieces


def gate(cr, s, f):
    # a barrier of light between two posts, its top-left corner at the origin's left
    w, h = s.w, s.h
    cx = w / 2
    cr.rectangle(cx - 14, 0, 28, h)
    cr.set_source(cairo.LinearGradient(cx - 14, 0, cx + 14, 0))
    g = cairo.LinearGradient(cx - 16, 0, cx + 16, 0)
    g.add_color_stop_rgba(0, 0.4, 0.8, 1, 0)
    g.add_color_stop_rgba(0.5, 0.85, 0.95, 1, 0.85)
    g.add_color_stop_rgba(1, 0.4, 0.8, 1, 0)
    cr.set_source(g)
    cr.fill()
    for y in range(8, h, 24):
        star(cr, cx, y, 6, 2.5, 4)
        src(cr, (1, 1, 1, 0.8))
        cr.fill()


def magic_circle(cr, s, f):
    c = s.w / 2
    r = c - 6
    cr.save()
    cr.translate(c, c)
    cr.scale(1, 0.35)
    glow(cr, 0, 0, r * 1.05, hexc("#60c0ff", 0.5))
    for rr, lw in ((r, 4), (r * 0.82, 2), (r * 0.55, 3)):
        cr.arc(0, 0, rr, 0, 2 * math.pi)
        src(cr, hexc("#a0e8ff", 0.9))
        cr.set_line_width(lw * 2)
        cr.stroke()
    star(cr, 0, 0, r * 0.82, r * 0.33, 6, rot=0)
    src(cr, hexc("#a0e8ff", 0.8))
    cr.set_line_width(4)
    cr.stroke()
    cr.restore()


def veil(cr, s, f):
    cr.rectangle(0, 0, s.w, s.h)
    src(cr, (0.02, 0.02, 0.06, 0.85))
    cr.fill()


def veil_box(cr, s, f):
    # darkness over what lies past a closed gate, thinning out at its left edge
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 0.02, 0.02, 0.06, 0.0)
    g.add_color_stop_rgba(0.35, 0.02, 0.02, 0.06, 0.7)
    g.add_color_stop_rgba(1, 0.02, 0.02, 0.06, 0.88)
    cr.set_source(g)
    cr.paint()


def conveyor(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 0, 0, w, h, 3)
    shaded(cr, hexc("#5a5c68"), 0, h, width=1.5)
    for x in (6, 16, 26):
        poly(cr, [(x - 3, 9), (x + 3, h / 2), (x - 3, h - 9)], close=False)
        src(cr, hexc("#f0c040"))
        cr.set_line_width(3)
        cr.stroke()


def dispenser(cr, s, f):
    # a den the swarm pours out of: a dark hole ringed with stones
    w, h = s.w, s.h
    ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    cr.set_source(rgrad(w / 2, h / 2, w / 2, [(0, hexc("#000000", 0.9)), (0.7, hexc("#201018", 0.8)), (1, hexc("#6a5a48", 0.9))]))
    cr.fill()


def portal(cr, s, f):
    w = s.w
    cx, base = s.ox, s.oy
    ellipse(cr, cx, base - 4, w * 0.45, 12)
    shaded(cr, hexc("#8a8a9a"), base - 16, base + 8, width=2)
    ellipse(cr, cx, base - 70, w * 0.36, 66)
    cr.set_source(rgrad(cx, base - 70, 66, [(0, hexc("#ffffff", 0.95)), (0.4, hexc("#80e0ff", 0.85)), (1, hexc("#3060c0", 0.6))]))
    cr.fill_preserve()
    src(cr, hexc("#e0f4ff"))
    cr.set_line_width(4)
    cr.stroke()
    rng = s.rng()
    for i in range(8):
        a = rng.uniform(0, 6.28)
        r = rng.uniform(10, 50)
        cr.arc(cx + r * math.cos(a) * 0.7, base - 70 + r * math.sin(a), 2.5, 0, 2 * math.pi)
        src(cr, (1, 1, 1, 0.9))
        cr.fill()


def warp_ring(cr, s, f):
    c = s.w / 2
    for r, a in ((c - 8, 0.9), (c * 0.7, 0.6), (c * 0.45, 0.4)):
        cr.arc(c, c, r, 0, 2 * math.pi)
        src(cr, hexc("#a0e8ff", a))
        cr.set_line_width(6)
        cr.stroke()
    glow(cr, c, c, c * 0.9, hexc("#60c0ff", 0.4))


def guide_arrow(cr, s, f):
    w, h = s.w, s.h
    bob = math.sin(f * math.pi) * 3
    # Points up: the portal turns it over to point down at itself.
    poly(cr, [(w * 0.2, h * 0.7 + bob), (w * 0.8, h * 0.7 + bob), (w / 2, h * 0.15 + bob)])
    shaded(cr, hexc("#ffd040"), 0, h, width=2)


def go_sign(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(4, h * 0.2), (w * 0.68, h * 0.2), (w * 0.68, 3), (w - 3, h / 2), (w * 0.68, h - 3), (w * 0.68, h * 0.8), (4, h * 0.8)])
    shaded(cr, hexc("#ffcc30"), 0, h, width=2.5)
    text(cr, "GO", w * 0.4, h / 2, h * 0.45, (1, 1, 1, 1))


def bounty_crate(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 4, h * 0.3, w - 8, h * 0.68, 4)
    shaded(cr, hexc("#6a4a8a") if f == 0 else hexc("#4a3a5a"), h * 0.3, h, width=2)
    for x in (w * 0.25, w * 0.75):
        cr.rectangle(x - 4, h * 0.3, 8, h * 0.68)
        flat(cr, hexc("#e0b040"), width=1.5)
    if f == 0:
        cr.move_to(4, h * 0.4)
        cr.curve_to(4, h * 0.02, w - 4, h * 0.02, w - 4, h * 0.4)
        cr.close_path()
        shaded(cr, hexc("#7a5a9a"), 0, h * 0.4, width=2)
    else:
        glow(cr, w / 2, h * 0.3, w * 0.45, hexc("#ffe080", 0.9))
    star(cr, w / 2, h * 0.6, 8, 3.5)
    flat(cr, hexc("#ffe060"), width=1.5)


def gold_light(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2, hexc("#ffd860", 0.9))


DRAWERS = [
    (r"block_spr", nothing),
    (r"back_0_bg", back_far(1)),
    (r"bg_act1_tile_0", back_near(1)),
    (r"bg_act2_back0", back_far(2)),
    (r"bg_act2_tile_0", back_near(2)),
    (r"bg_act3_back1", back_far(3)),
    (r"bg_act3_tile_0", back_near(3)),
    (r"bg_act4_bg0", back_far(4)),
    (r"bg_act4_bg1", back_fortress),
    (r"bg_act4_tile0", back_near(4)),
    (r"stg_tiles_act1", tileset(1)),
    (r"stg_tiles_act2", tileset(2)),
    (r"stg_tiles_act3", tileset(3)),
    (r"stg_tiles_act4", tileset(4)),
    (r"gate_mob_spr", gate),
    (r"eff_magic_circle_00w_spr", magic_circle),
    (r"b_stage_veil_spr", veil),
    (r"stg_gate_veil_r_spr", veil_box),
    (r"b_trap_mtile_spr", conveyor),
    (r"sys_entity_dispenser_spr", dispenser),
    (r"entity_warp_point_spr", portal),
    (r"eff_warp_ring_spr", warp_ring),
    (r"s_ingame_guide_arrow", guide_arrow),
    (r"info_go_spr", go_sign),
    (r"npc_bounty_crate_spr", bounty_crate),
    (r"eff_gold_light_spr", gold_light),
]
