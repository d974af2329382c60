"""What every drawer shares: the sprite record, colours, and shapes drawn with
antialiasing, a soft top-lit shading and a dark outline."""

import math
import random
import zlib

import cairo

OUTLINE = (0.09, 0.07, 0.12)
FONT = "DejaVu Sans"


class Sprite:
    """One catalogue entry: its name, size, frames and origin."""

    def __init__(self, entry, items=()):
        self.number = entry["number"]
        self.name = entry["name"]
        self.w = entry["width"]
        self.h = entry["height"]
        self.frames = max(1, entry["frames"])
        self.ox = entry["xorigin"]
        self.oy = entry["yorigin"]
        self.bbox = entry.get("bbox", [0, 0, self.w - 1, self.h - 1])
        self.items = list(items)  # for an item icon: the item ids that show it

    def rng(self, salt=0):
        return random.Random(zlib.crc32(self.name.encode()) * 7 + salt)


def hexc(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def mix(c0, c1, t):
    a0 = c0[3] if len(c0) > 3 else 1.0
    a1 = c1[3] if len(c1) > 3 else 1.0
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3)) + (a0 + (a1 - a0) * t,)


def light(c, t):
    return mix(c, (1, 1, 1, c[3] if len(c) > 3 else 1), t)


def dark(c, t):
    return mix(c, (0, 0, 0, c[3] if len(c) > 3 else 1), t)


def alpha(c, a):
    return tuple(c[:3]) + (a,)


def src(cr, c):
    if len(c) == 3:
        cr.set_source_rgb(*c)
    else:
        cr.set_source_rgba(*c)


def vgrad(y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, *(tuple(c) + ((1.0,) if len(c) == 3 else ())))
    return g


def rgrad(cx, cy, r, stops, r0=0.0):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, max(r, 0.01))
    for t, c in stops:
        g.add_color_stop_rgba(t, *(tuple(c) + ((1.0,) if len(c) == 3 else ())))
    return g


def rrect(cr, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(max(rx, 0.01), max(ry, 0.01))
    cr.new_sub_path()
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def poly(cr, pts, close=True):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    if close:
        cr.close_path()


def shaded(cr, colour, top, bottom, outline=OUTLINE, width=2.0, gloss=0.28):
    """Fills the current path lit from above (a gradient from top to bottom)
    and strokes it with the outline."""
    cr.set_source(vgrad(top, bottom, [(0, light(colour, gloss)), (0.55, colour), (1, dark(colour, 0.3))]))
    if outline is None:
        cr.fill()
        return
    cr.fill_preserve()
    src(cr, outline)
    cr.set_line_width(width)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.stroke()


def flat(cr, colour, outline=OUTLINE, width=2.0):
    src(cr, colour)
    if outline is None:
        cr.fill()
        return
    cr.fill_preserve()
    src(cr, outline)
    cr.set_line_width(width)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.stroke()


def limb(cr, pts, width, colour, outline=OUTLINE, ow=2.0):
    """A rounded limb along the points: the outline stroked wide, then the
    colour inside, then a light stripe along its upper edge."""
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    poly(cr, pts, close=False)
    src(cr, outline)
    cr.set_line_width(width + 2 * ow)
    cr.stroke()
    poly(cr, pts, close=False)
    src(cr, colour)
    cr.set_line_width(width)
    cr.stroke()
    if width >= 5:
        cr.save()
        cr.translate(-width * 0.15, -width * 0.18)
        poly(cr, pts, close=False)
        src(cr, alpha(light(colour, 0.35), 0.55))
        cr.set_line_width(width * 0.3)
        cr.stroke()
        cr.restore()


def glow(cr, cx, cy, r, colour, strength=1.0):
    a = colour[3] if len(colour) > 3 else 1.0
    cr.set_source(
        rgrad(cx, cy, r, [(0, alpha(light(colour, 0.6), a * strength)), (0.35, alpha(colour, a * 0.6 * strength)), (1, alpha(colour, 0))])
    )
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.fill()


def text(cr, s, x, y, size, colour=(1, 1, 1, 1), bold=True, align=0.5, valign=0.5,
         outline=OUTLINE, ow=None, font=FONT, max_w=None):
    """Text centred (align, valign 0..1) on (x, y), with a dark rim."""
    cr.save()
    cr.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(size)
    ext = cr.text_extents(s)
    if max_w is not None and ext.width > max_w:
        cr.set_font_size(size * max_w / ext.width)
        ext = cr.text_extents(s)
    tx = x - ext.x_bearing - ext.width * align
    ty = y - ext.y_bearing - ext.height * valign
    cr.move_to(tx, ty)
    cr.text_path(s)
    if outline is not None:
        src(cr, outline)
        cr.set_line_width(ow if ow is not None else max(1.5, size / 7))
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.stroke_preserve()
    src(cr, colour)
    cr.fill()
    cr.restore()


def star(cr, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(cr, pts)


def crescent(cr, cx, cy, r, a0, a1, thick, colour, fade=1.0):
    """A swing trail: a crescent along the arc from a0 to a1 (radians), thick
    at its leading end (a1) and thin at its tail."""
    if abs(a1 - a0) < 1e-3:
        return
    n = 24
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        a = a0 + (a1 - a0) * t
        w = thick * (t ** 0.8)
        outer.append((cx + (r + w * 0.5) * math.cos(a), cy + (r + w * 0.5) * math.sin(a)))
        inner.append((cx + (r - w * 0.5) * math.cos(a), cy + (r - w * 0.5) * math.sin(a)))
    poly(cr, outer + inner[::-1])
    g = cairo.RadialGradient(cx, cy, max(1, r - thick), cx, cy, r + thick)
    g.add_color_stop_rgba(0, *alpha(colour, 0))
    g.add_color_stop_rgba(0.45, *alpha(colour, 0.55 * fade))
    g.add_color_stop_rgba(0.75, *alpha(light(colour, 0.7), 0.95 * fade))
    g.add_color_stop_rgba(1, *alpha(colour, 0.2 * fade))
    cr.set_source(g)
    cr.fill()


def clear(cr):
    cr.save()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    cr.paint()
    cr.restore()


def nothing(cr, s, f):
    """Drawn by the game as nothing at all (masks, blanks)."""
    return
