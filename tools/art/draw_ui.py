"""The interface: the HUD's gauges and touch buttons, panels and windows (drawn
as nine-slices by the widgets), tabs, switches, the language buttons, the
adventure map, logos, the character select and the item icons."""

import math

import cairo

from paint import (FONT, OUTLINE, alpha, dark, ellipse, flat, glow, hexc, light, mix, poly, rgrad,
                   rrect, shaded, src, star, text, vgrad)

import draw_actors
import draw_stage

UI_BLUE = hexc("#2a3c66")
UI_GOLD = hexc("#e8c060")
UI_EDGE = hexc("#c8d4f0")


# ------------------------------------------------------------------ panels


def panel_art(fill, edge, radius=12, inset=False):
    """A 64 px nine-slice: a rounded panel with a bright rim; frame 1 is the
    pressed look (darker, the light from below)."""

    def draw(cr, s, f):
        w, h = s.w, s.h
        pressed = f == 1
        top, bot = (light(fill, 0.25), dark(fill, 0.2)) if not (pressed or inset) else (dark(fill, 0.3), light(fill, 0.05))
        rrect(cr, 2, 2, w - 4, h - 4, radius)
        cr.set_source(vgrad(2, h - 2, [(0, top), (1, bot)]))
        cr.fill_preserve()
        src(cr, OUTLINE)
        cr.set_line_width(3)
        cr.stroke()
        rrect(cr, 4.5, 4.5, w - 9, h - 9, radius - 2.5)
        src(cr, alpha(edge, 0.9))
        cr.set_line_width(2)
        cr.stroke()
        if not (pressed or inset):
            rrect(cr, 7, 7, w - 14, (h - 14) * 0.4, radius - 5)
            src(cr, (1, 1, 1, 0.1))
            cr.fill()

    return draw


def window(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 3, 3, w - 6, h - 6, 16)
    cr.set_source(vgrad(0, h, [(0, hexc("#34486e", 0.97)), (1, hexc("#1a2440", 0.97))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(4)
    cr.stroke()
    rrect(cr, 7, 7, w - 14, h - 14, 12)
    src(cr, UI_GOLD)
    cr.set_line_width(2.5)
    cr.stroke()
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        star(cr, x, y, 7, 3, 4)
        flat(cr, UI_GOLD, width=1.2)


def tab(selected):
    def draw(cr, s, f):
        w, h = s.w, s.h
        fill = hexc("#3a5a9a") if selected else hexc("#243050")
        cr.move_to(2, h)
        cr.line_to(2, 14)
        cr.arc(16, 14, 12, math.pi, 1.5 * math.pi)
        cr.arc(w - 16, 14, 12, 1.5 * math.pi, 2 * math.pi)
        cr.line_to(w - 2, h)
        cr.close_path()
        if f == 1:
            fill = dark(fill, 0.25)
        cr.set_source(vgrad(0, h, [(0, light(fill, 0.25)), (1, fill)]))
        cr.fill_preserve()
        src(cr, OUTLINE)
        cr.set_line_width(3)
        cr.stroke()
        if selected:
            cr.move_to(8, 6)
            cr.line_to(w - 8, 6)
            src(cr, UI_GOLD)
            cr.set_line_width(3)
            cr.stroke()

    return draw


def shadow_small(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (0, 0, 0, 0.45)), (1, (0, 0, 0, 0))]))
    cr.paint()


def top_panel(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(0, 0), (w, 0), (w - 20, h - 4), (0, h - 4)])
    cr.set_source(vgrad(0, h, [(0, hexc("#34486e", 0.95)), (1, hexc("#1a2440", 0.95))]))
    cr.fill_preserve()
    src(cr, UI_GOLD)
    cr.set_line_width(2)
    cr.stroke()


# The lobby's tab icons by frame: 0 character, 1 skill, 2 shop, 6 the
# adventure map, 7 inventory; the rest are spare.
ICON_SYMBOLS = ["person", "skill", "shop", "mail", "gear", "star", "map", "bag"]


def symbol(cr, kind, cx, cy, r, colour=(1, 1, 1, 1)):
    """A white pictogram of its kind, centred on (cx, cy), about r across."""
    cr.save()
    cr.translate(cx, cy)
    ow = max(1.5, r * 0.12)
    if kind == "person":
        cr.arc(0, -r * 0.35, r * 0.28, 0, 2 * math.pi)
        cr.move_to(-r * 0.55, r * 0.6)
        cr.curve_to(-r * 0.55, -r * 0.05, r * 0.55, -r * 0.05, r * 0.55, r * 0.6)
        cr.close_path()
    elif kind == "skill":
        star(cr, 0, 0, r * 0.62, r * 0.26, 5)
    elif kind == "bag":
        rrect(cr, -r * 0.5, -r * 0.2, r, r * 0.75, r * 0.18)
        cr.new_sub_path()
        cr.arc(0, -r * 0.2, r * 0.28, math.pi, 0)
    elif kind == "shop":
        for dy in (0.3, 0.05, -0.2):
            cr.new_sub_path()
            ellipse(cr, 0, r * dy, r * 0.5, r * 0.2)
    elif kind == "map":
        poly(cr, [(-r * 0.6, -r * 0.45), (-r * 0.2, -r * 0.6), (r * 0.2, -r * 0.45), (r * 0.6, -r * 0.6),
                  (r * 0.6, r * 0.45), (r * 0.2, r * 0.6), (-r * 0.2, r * 0.45), (-r * 0.6, r * 0.6)])
    elif kind == "gear":
        for i in range(8):
            a = i * math.pi / 4
            cr.rectangle(0, 0, 0, 0)
            poly(cr, [(r * 0.4 * math.cos(a - 0.25), r * 0.4 * math.sin(a - 0.25)),
                      (r * 0.62 * math.cos(a - 0.15), r * 0.62 * math.sin(a - 0.15)),
                      (r * 0.62 * math.cos(a + 0.15), r * 0.62 * math.sin(a + 0.15)),
                      (r * 0.4 * math.cos(a + 0.25), r * 0.4 * math.sin(a + 0.25))])
        cr.new_sub_path()
        cr.arc(0, 0, r * 0.45, 0, 2 * math.pi)
    elif kind == "mail":
        rrect(cr, -r * 0.6, -r * 0.4, r * 1.2, r * 0.8, r * 0.1)
    elif kind == "star":
        star(cr, 0, 0, r * 0.6, r * 0.3, 4)
    elif kind == "sword":
        poly(cr, [(-r * 0.55, r * 0.55), (r * 0.35, -r * 0.35), (r * 0.6, -r * 0.6), (r * 0.45, -r * 0.25), (-r * 0.45, r * 0.65)])
        cr.new_sub_path()
        poly(cr, [(-r * 0.55, r * 0.2), (-r * 0.2, r * 0.55), (-r * 0.28, r * 0.62), (-r * 0.62, r * 0.28)])
    elif kind == "up":
        poly(cr, [(0, -r * 0.6), (r * 0.55, 0), (r * 0.22, 0), (r * 0.22, r * 0.55), (-r * 0.22, r * 0.55), (-r * 0.22, 0), (-r * 0.55, 0)])
    elif kind == "back":
        poly(cr, [(-r * 0.6, 0), (-r * 0.05, -r * 0.5), (-r * 0.05, -r * 0.18), (r * 0.6, -r * 0.18),
                  (r * 0.6, r * 0.18), (-r * 0.05, r * 0.18), (-r * 0.05, r * 0.5)])
    elif kind == "swap":
        poly(cr, [(-r * 0.55, -r * 0.15), (0, -r * 0.55), (0, -r * 0.3), (r * 0.55, -r * 0.3), (r * 0.55, 0), (0, 0), (0, r * 0.2)])
        cr.new_sub_path()
        poly(cr, [(r * 0.55, r * 0.25), (0, r * 0.65), (0, r * 0.45), (-r * 0.55, r * 0.45), (-r * 0.55, r * 0.15), (0, r * 0.15)])
    elif kind == "pause":
        cr.rectangle(-r * 0.35, -r * 0.45, r * 0.25, r * 0.9)
        cr.rectangle(r * 0.1, -r * 0.45, r * 0.25, r * 0.9)
    elif kind == "cross":
        for a in (math.pi / 4, -math.pi / 4):
            cr.save()
            cr.rotate(a)
            cr.rectangle(-r * 0.6, -r * 0.12, r * 1.2, r * 0.24)
            cr.restore()
    elif kind == "flame":
        cr.move_to(0, -r * 0.65)
        cr.curve_to(r * 0.6, -r * 0.1, r * 0.55, r * 0.6, 0, r * 0.6)
        cr.curve_to(-r * 0.55, r * 0.6, -r * 0.6, -r * 0.1, 0, -r * 0.65)
        cr.close_path()
    src(cr, OUTLINE)
    cr.set_line_width(ow * 2)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.stroke_preserve()
    src(cr, colour)
    cr.fill()
    cr.restore()


def round_button(kind, fill, translucent=True):
    def draw(cr, s, f):
        w, h = s.w, s.h
        r = min(w, h) / 2 - 3
        cx, cy = w / 2, h / 2
        a = 0.55 if translucent else 1.0
        cr.arc(cx, cy, r, 0, 2 * math.pi)
        cr.set_source(rgrad(cx, cy - r * 0.3, r * 1.3, [(0, alpha(light(fill, 0.3), a)), (1, alpha(dark(fill, 0.3), a))]))
        cr.fill_preserve()
        src(cr, (1, 1, 1, 0.85))
        cr.set_line_width(max(2, r * 0.07))
        cr.stroke()
        cr.arc(cx, cy, r - max(2, r * 0.07) * 1.5, 0, 2 * math.pi)
        src(cr, alpha(OUTLINE, 0.5))
        cr.set_line_width(1.5)
        cr.stroke()
        symbol(cr, kind, cx, cy, r * 1.05)

    return draw


def pad_arrow(vertical):
    """One quarter of the touch pad's ring with its arrow: the up arrow (its
    ring piece below the arrow) or the left one; the HUD mirrors them."""

    def draw(cr, s, f):
        w, h = s.w, s.h
        cr.save()
        if not vertical:
            cr.translate(w / 2, h / 2)
            cr.rotate(-math.pi / 2)
            cr.translate(-h / 2, -w / 2)
            w, h = h, w
        # a ring segment, centred below the image
        cx, cy, R = w / 2, h + 30, 62
        cr.arc(cx, cy, R, math.pi * 1.25, math.pi * 1.75)
        cr.arc_negative(cx, cy, R - 22, math.pi * 1.75, math.pi * 1.25)
        cr.close_path()
        src(cr, (1, 1, 1, 0.28))
        cr.fill_preserve()
        src(cr, (1, 1, 1, 0.7))
        cr.set_line_width(2)
        cr.stroke()
        poly(cr, [(w / 2, 4), (w / 2 + 14, 20), (w / 2 - 14, 20)])
        src(cr, OUTLINE)
        cr.set_line_width(3)
        cr.stroke_preserve()
        src(cr, (1, 1, 1, 0.95))
        cr.fill()
        cr.restore()

    return draw


def hud_bar(cr, s, f):
    """The HP and SP gauges' frame: a cap with a gem and a slot (31-181, 7-17)
    left clear for the gauge drawn under it."""
    h = s.h
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    rrect(cr, 20, 3, 170, h - 10, 9)
    cr.rectangle(31, 7, 150, 10)
    cr.set_source(vgrad(3, h - 7, [(0, hexc("#4a5a80")), (1, hexc("#1c2438"))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(2)
    cr.stroke()
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    rrect(cr, 30, 6, 152, 12, 3)
    src(cr, (1, 1, 1, 0.55))
    cr.set_line_width(1.5)
    cr.stroke()
    star(cr, 20, h / 2 - 3, 12, 6, 4)
    shaded(cr, UI_GOLD, 0, h, width=1.5)


def gauge_strip(colour):
    def draw(cr, s, f):
        cr.set_source(vgrad(0, s.h, [(0, light(colour, 0.45)), (0.5, colour), (1, dark(colour, 0.35))]))
        cr.paint()

    return draw


def exp_strip(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (1, 1, 1, 1)), (1, (0.75, 0.75, 0.75, 1))]))
    cr.paint()


def fever_frame(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 4, 0, 2 * math.pi)
    src(cr, (0.05, 0.05, 0.1, 0.55))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(4)
    cr.stroke()
    cr.arc(c, c, c - 6, 0, 2 * math.pi)
    src(cr, UI_GOLD)
    cr.set_line_width(2.5)
    cr.stroke()


def fever_icon(cr, s, f):
    # The HUD fills it from the bottom, mirrored upwards, as fever grows: it is
    # symmetric top to bottom, so the part shown reads the same either way.
    c = s.w / 2
    cr.arc(c, c, c - 2, 0, 2 * math.pi)
    cr.set_source(rgrad(c, c, c, [(0, hexc("#ffe080")), (0.6, hexc("#ff8030")), (1, hexc("#c02a20"))]))
    cr.fill()
    star(cr, c, c, c * 0.6, c * 0.25, 4, rot=0)
    src(cr, OUTLINE)
    cr.set_line_width(3)
    cr.stroke_preserve()
    src(cr, (1, 0.97, 0.85, 1))
    cr.fill()


def potion(colour):
    def draw(cr, s, f):
        w, h = s.w, s.h
        cx = w / 2
        rrect(cr, cx - 5, 5, 10, 9, 2)
        flat(cr, hexc("#b08050"), width=1.5)
        cr.move_to(cx - 5, 13)
        cr.line_to(cx - 5, 18)
        cr.curve_to(cx - 16, 21, cx - 17, h - 5, cx, h - 5)
        cr.curve_to(cx + 17, h - 5, cx + 16, 21, cx + 5, 18)
        cr.line_to(cx + 5, 13)
        cr.close_path()
        src(cr, (0.85, 0.9, 1, 0.5))
        cr.fill_preserve()
        src(cr, OUTLINE)
        cr.set_line_width(2)
        cr.stroke()
        cr.save()
        cr.rectangle(0, h * 0.48, w, h)
        cr.clip()
        cr.move_to(cx - 5, 13)
        cr.line_to(cx - 5, 18)
        cr.curve_to(cx - 16, 21, cx - 17, h - 5, cx, h - 5)
        cr.curve_to(cx + 17, h - 5, cx + 16, 21, cx + 5, 18)
        cr.close_path()
        cr.set_source(vgrad(h * 0.45, h, [(0, light(colour, 0.3)), (1, dark(colour, 0.25))]))
        cr.fill()
        cr.restore()
        ellipse(cr, cx - 6, h * 0.6, 2.5, 5)
        src(cr, (1, 1, 1, 0.7))
        cr.fill()

    return draw


def item_window(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 3, 0, 2 * math.pi)
    src(cr, (0.1, 0.12, 0.2, 0.5))
    cr.fill_preserve()
    src(cr, (1, 1, 1, 0.8))
    cr.set_line_width(2.5)
    cr.stroke()


def mob_hp(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 1, 1, w - 2, h - 2, 6)
    src(cr, (0.08, 0.05, 0.08, 0.75))
    cr.fill_preserve()
    src(cr, hexc("#d8c090"))
    cr.set_line_width(2)
    cr.stroke()


def combo(cr, s, f):
    text(cr, "COMBO", s.w / 2, s.h * 0.72, 22, hexc("#ffe070"))


def border_tb(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (0, 0, 0, 0.85)), (1, (0, 0, 0, 0.0))]))
    cr.paint()


def border_glow(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (1, 0.9, 0.6, 0.7)), (1, (1, 0.9, 0.6, 0))]))
    cr.paint()


def text_line(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.paint()


def laststand(cr, s, f):
    # the pointer that turns about its actor: an arrow on the right of the frame
    w, h = s.w, s.h
    a = 0.6 + 0.4 * math.sin(f * math.pi / 2)
    poly(cr, [(w - 6, h / 2), (w - 30, h / 2 - 16), (w - 30, h / 2 + 16)])
    src(cr, OUTLINE)
    cr.set_line_width(3)
    cr.stroke_preserve()
    src(cr, alpha(hexc("#ffd040"), a))
    cr.fill()


# ------------------------------------------------------------------ small icons


def coin_icon(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 1.5, 0, 2 * math.pi)
    shaded(cr, hexc("#f0c040"), 0, s.h, width=1.2)
    cr.arc(c, c, c * 0.55, 0, 2 * math.pi)
    src(cr, dark(hexc("#f0c040"), 0.25))
    cr.set_line_width(1)
    cr.stroke()


def gem_icon(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(w / 2, 1.5), (w - 2, h * 0.4), (w / 2, h - 1.5), (2, h * 0.4)])
    shaded(cr, hexc("#50b0ff"), 0, h, width=1.2, gloss=0.6)


def timer_icon(cr, s, f):
    """A stopwatch: a knob on top, a pale face and one hand."""
    w, h = s.w, s.h
    c, cy, r = w / 2, h * 0.56, min(w, h * 0.88) / 2 - 1.5
    cr.rectangle(c - w * 0.12, 0.8, w * 0.24, h * 0.16)
    flat(cr, hexc("#c8ccd8"), width=1)
    cr.arc(c, cy, r, 0, 2 * math.pi)
    shaded(cr, hexc("#e8ecf4"), cy - r, cy + r, width=1.2, gloss=0.4)
    cr.move_to(c, cy)
    cr.line_to(c + r * 0.45, cy - r * 0.45)
    src(cr, hexc("#d04a3a"))
    cr.set_line_width(1.4)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.stroke()


def small_symbol(kind, colour):
    def draw(cr, s, f):
        symbol(cr, kind, s.w / 2, s.h / 2, min(s.w, s.h) * 0.95, colour)

    return draw


def cost_icon(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 1.5, 0, 2 * math.pi)
    shaded(cr, hexc("#a060e0"), 0, s.h, width=1.2)
    text(cr, "3", c, c, s.h * 0.7)


def title_wing(cr, s, f):
    w, h = s.w, s.h
    cr.move_to(w - 2, h / 2)
    cr.curve_to(w * 0.6, 0, w * 0.2, 2, 1, 3)
    cr.curve_to(w * 0.3, h * 0.5, w * 0.3, h * 0.6, w * 0.2, h - 2)
    cr.close_path()
    shaded(cr, UI_GOLD, 0, h, width=1.2)


def loading(cr, s, f):
    c = s.w / 2
    for i in range(8):
        a = i * math.pi / 4
        cr.arc(c + (c - 5) * math.cos(a), c + (c - 5) * math.sin(a), 3, 0, 2 * math.pi)
        src(cr, (1, 1, 1, 0.3 + 0.7 * i / 7))
        cr.fill()


def close_button(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 4, 0, 2 * math.pi)
    shaded(cr, hexc("#c03a30"), 0, s.h, width=2.5)
    symbol(cr, "cross", c, c, c * 1.1)


def new_badge(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 1.5, 0, 2 * math.pi)
    shaded(cr, hexc("#ff3040"), 0, s.h, width=1.5)
    text(cr, "N", c, c, s.h * 0.6)


def tab_icons(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 3, 0, 2 * math.pi)
    shaded(cr, hexc("#3a5a9a"), 0, s.h, width=2)
    symbol(cr, ICON_SYMBOLS[f % len(ICON_SYMBOLS)], c, c, c * 1.05)


def main_tab(cr, s, f):
    rrect(cr, 3, 3, s.w - 6, s.h - 6, 12)
    shaded(cr, hexc("#34486e"), 0, s.h, width=2.5)
    symbol(cr, ICON_SYMBOLS[f % len(ICON_SYMBOLS)], s.w / 2, s.h / 2, s.w * 0.5)


def bar_button(cr, s, f):
    # frame 0 the tips, frame 1 the options
    rrect(cr, 2, 2, s.w - 4, s.h - 4, 8)
    shaded(cr, hexc("#2a3c66"), 0, s.h, width=2)
    if f == 0:
        text(cr, "?", s.w / 2, s.h / 2, s.h * 0.55, ow=3)
    else:
        symbol(cr, "gear", s.w / 2, s.h / 2, s.w * 0.55)


def info_exp(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, hexc("#b0f060")), (1, hexc("#5a9a2a"))]))
    cr.paint()


# ------------------------------------------------------------------ map and modes


def map_preview(cr, s, f):
    """A picture of each act's land (by frame), for the map and the stage window."""
    w, h = s.w, s.h
    act = f % 4 + 1
    a, b = draw_stage.ACTS[act]["sky"]
    rrect(cr, 2, 2, w - 4, h - 4, 10)
    cr.save()
    cr.clip_preserve()
    cr.set_source(vgrad(0, h, [(0, hexc(a)), (1, hexc(b))]))
    cr.fill()
    rng = s.rng(f)
    far = draw_stage.pal(act, "far")
    draw_stage.ridge(cr, w, h * 0.62, h * 0.25, draw_stage.periodic(rng, w, 3, h * 0.12), far, h)
    draw_stage.ridge(cr, w, h * 0.78, h * 0.1, draw_stage.periodic(rng, w, 3, h * 0.05), draw_stage.pal(act, "top"), h)
    cr.rectangle(0, h * 0.82, w, h)
    src(cr, draw_stage.pal(act, "body"))
    cr.fill()
    cr.restore()
    rrect(cr, 2, 2, w - 4, h - 4, 10)
    src(cr, OUTLINE)
    cr.set_line_width(3)
    cr.stroke()


def mode_backdrop(cr, w, h, f):
    rrect(cr, 2, 2, w - 4, h - 4, 10)
    cr.set_source(vgrad(0, h, [(0, hexc("#3a2a5a") if f else hexc("#2a4a6a")), (1, hexc("#120c20"))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(3)
    cr.stroke()


def crossed_swords(cr, cx, cy, r):
    symbol(cr, "sword", cx - 10 * r / 125, cy, r)
    cr.save()
    cr.translate(2 * cx, 0)
    cr.scale(-1, 1)
    symbol(cr, "sword", cx - 10 * r / 125, cy, r)
    cr.restore()


def mode_preview(cr, s, f):
    # the map's picture of a mode, its emblem in the middle
    w, h = s.w, s.h
    mode_backdrop(cr, w, h, f)
    if f == 0:  # defence: the gem
        poly(cr, [(w / 2, h * 0.2), (w / 2 + 40, h * 0.45), (w / 2, h * 0.8), (w / 2 - 40, h * 0.45)])
        shaded(cr, hexc("#50a0f0"), h * 0.2, h * 0.8, width=2.5, gloss=0.6)
    else:  # survival: crossed swords
        crossed_swords(cr, w / 2, h / 2, h * 0.5)


def mode_info_preview(cr, s, f):
    # the stage info window's picture of a mode: its emblem right of the
    # middle, clear of what the window writes over it (the mode's name and
    # description along the top, the start wave's row along the bottom)
    w, h = s.w, s.h
    mode_backdrop(cr, w, h, f)
    cx, cy = w * 0.82, h * 0.48
    if f == 0:  # defence: the gem
        poly(cr, [(cx, cy - 26), (cx + 18, cy - 2), (cx, cy + 26), (cx - 18, cy - 2)])
        shaded(cr, hexc("#50a0f0"), cy - 26, cy + 26, width=2.5, gloss=0.6)
    else:  # survival: crossed swords
        crossed_swords(cr, cx, cy, h * 0.28)


def map_node(kind):
    def draw(cr, s, f):
        c = s.w / 2
        # frames: 0 locked, 1 open, 2 cleared
        fill = [hexc("#5a5a66"), hexc("#3a8ae0"), hexc("#e0b040")][f % 3]
        if kind == 2:
            fill = [hexc("#5a5a66"), hexc("#d04030"), hexc("#e0b040")][f % 3]
        cr.arc(c, c, c - 4, 0, 2 * math.pi)
        shaded(cr, fill, 0, s.h, width=2.5)
        if f == 2:
            star(cr, c, c, c * 0.55, c * 0.25)
            flat(cr, (1, 1, 1, 1), width=1.5)
        elif f == 0:
            rrect(cr, c - 7, c - 2, 14, 11, 2)
            flat(cr, hexc("#c8c8d0"), width=1.5)
            cr.arc(c, c - 3, 5, math.pi, 0)
            src(cr, OUTLINE)
            cr.set_line_width(2.5)
            cr.stroke()
        elif kind == 2:
            symbol(cr, "sword", c, c, c)
        else:
            cr.arc(c, c, c * 0.3, 0, 2 * math.pi)
            flat(cr, (1, 1, 1, 1), width=1.5)

    return draw


def map_arrow(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(w * 0.3, h * 0.15), (w * 0.8, h / 2), (w * 0.3, h * 0.85), (w * 0.4, h / 2)])
    shaded(cr, hexc("#ffd040") if f == 0 else hexc("#8a8a90"), 0, h, width=2.5)


def mode_button(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 4, 0, 2 * math.pi)
    shaded(cr, hexc("#7a4ac0") if f == 0 else hexc("#4a2a80"), 0, s.h, width=2.5)
    symbol(cr, "sword", c, c, c)


def mode_light(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2, hexc("#ffe890", 0.9))


def clear_overlay(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 3, 6, w - 6, h - 12, 6)
    src(cr, hexc("#d03030", 0.9))
    cr.fill_preserve()
    src(cr, (1, 1, 1, 1))
    cr.set_line_width(2)
    cr.stroke()
    text(cr, "CLEAR", w / 2, h / 2, 13)


def buff_price(cr, s, f):
    coin_icon(cr, s, f)


def buff_slot(cr, s, f):
    c = s.w / 2
    rrect(cr, 3, 3, s.w - 6, s.h - 6, 8)
    shaded(cr, hexc("#2a3c66") if f == 0 else hexc("#4a7a3a"), 0, s.h, width=2)
    if f == 1:
        star(cr, c, c, c * 0.5, c * 0.22)
        flat(cr, UI_GOLD, width=1.5)


def diff_icon(cr, s, f):
    c = s.w / 2
    fill = [hexc("#50c050"), hexc("#4a90e0"), hexc("#e04040")][f % 3]
    star(cr, c, c, c - 1.5, c * 0.45)
    shaded(cr, fill, 0, s.h, width=1.2)


def wave_button(cr, s, f):
    # A plain disc: the two buttons write their own "-" and "+" over it.
    c = s.w / 2
    cr.arc(c, c, c - 3, 0, 2 * math.pi)
    shaded(cr, hexc("#3a8ae0") if f == 0 else hexc("#2a4a7a"), 0, s.h, width=2)


# ------------------------------------------------------------------ title, logos, select


def lobby_back(cr, s, f):
    w, h = s.w, s.h
    cr.set_source(vgrad(0, h, [(0, hexc("#1a2a5a")), (0.6, hexc("#4a6aa0")), (1, hexc("#a0c0d8"))]))
    cr.paint()
    rng = s.rng()
    for i in range(60):
        cr.arc(rng.uniform(0, w), rng.uniform(0, h * 0.5), rng.uniform(0.8, 2), 0, 2 * math.pi)
        src(cr, (1, 1, 1, rng.uniform(0.4, 0.9)))
        cr.fill()
    draw_stage.ridge(cr, w, h * 0.7, h * 0.3, draw_stage.periodic(rng, w, 4, h * 0.15), hexc("#2a4a6a"), h)
    draw_stage.ridge(cr, w, h * 0.85, h * 0.15, draw_stage.periodic(rng, w, 4, h * 0.06), hexc("#1a3040"), h)
    # a castle on the far hill
    x0 = w * 0.68
    for k, (dx, tw, th) in enumerate(((0, 30, 120), (34, 50, 90), (88, 26, 140), (118, 40, 80))):
        cr.rectangle(x0 + dx, h * 0.62 - th, tw, th + 40)
        poly(cr, [(x0 + dx - 4, h * 0.62 - th), (x0 + dx + tw / 2, h * 0.62 - th - 30), (x0 + dx + tw + 4, h * 0.62 - th)])
        src(cr, hexc("#14203a"))
        cr.fill()
        cr.rectangle(x0 + dx + tw / 2 - 3, h * 0.62 - th + 20, 6, 10)
        src(cr, hexc("#ffd080", 0.9))
        cr.fill()


def dot_screen(cr, s, f):
    for y in range(0, s.h, 4):
        for x in range(0, s.w, 4):
            cr.rectangle(x, y, 1, 1)
    src(cr, (0, 0, 0, 0.25))
    cr.fill()


def logo(word, sub=None):
    def draw(cr, s, f):
        w, h = s.w, s.h
        t = f / max(1, s.frames - 1) if s.frames > 1 else 1
        a = min(1, t * 2)
        glow(cr, w / 2, h / 2, w * 0.45 * (0.6 + 0.4 * a), hexc("#80c0ff", 0.5 * a))
        text(cr, word, w / 2, h * 0.45, h * 0.3, alpha(hexc("#f4f0e0"), a), max_w=w * 0.9, ow=5)
        if sub:
            text(cr, sub, w / 2, h * 0.72, h * 0.1, alpha(UI_GOLD, a), bold=False, ow=3)

    return draw


def emblem(cr, s, f):
    """The studio's mark: a star rising out of a ring, brightening frame by frame."""
    w, h = s.w, s.h
    t = f / max(1, s.frames - 1) if s.frames > 1 else 1
    a = min(1, 0.2 + t * 1.5)
    glow(cr, w / 2, h / 2, h * 0.5 * (0.5 + 0.5 * a), hexc("#80c0ff", 0.6 * a))
    cr.arc(w / 2, h / 2, h * 0.3, 0, 2 * math.pi)
    src(cr, alpha(UI_GOLD, a))
    cr.set_line_width(6)
    cr.stroke()
    star(cr, w / 2, h / 2 - h * 0.05 * (1 - t), h * 0.24, h * 0.1, 4, rot=-math.pi / 2 + t * 0.8)
    src(cr, alpha(hexc("#fff4d0"), a))
    cr.fill()


def title_logo(cr, s, f):
    w, h = s.w, s.h
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / h * 0.95, 0.95)
    glow(cr, 0, 0, h / 2, hexc("#60a0ff", 0.5))
    cr.restore()
    # a sword behind the name
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.25)
    poly(cr, [(-w * 0.42, -4), (w * 0.36, -7), (w * 0.44, 0), (w * 0.36, 7), (-w * 0.42, 4)])
    shaded(cr, hexc("#d8dce8"), -8, 8, width=2.5, gloss=0.6)
    rrect(cr, -w * 0.42, -18, 10, 36, 3)
    flat(cr, UI_GOLD, width=2)
    cr.restore()
    text(cr, "VESMIRE", w / 2, h * 0.48, h * 0.36, hexc("#fff4d0"), font="DejaVu Serif", ow=7, max_w=w * 0.92)
    text(cr, "VESMIRE", w / 2, h * 0.48, h * 0.36, (1, 1, 1, 0), font="DejaVu Serif", outline=UI_GOLD, ow=2, max_w=w * 0.92)


def select_char(cr, s, f):
    """The character select's illustration of character f, standing on the
    bottom edge: the character's own figure, drawn large."""
    # The screen slides it in from the right edge and shows its left 250 px:
    # the figure stands there, facing the middle of the screen.
    h = s.h
    glow(cr, 125, h * 0.55, 125, alpha(draw_actors.CHAR_ELEMENT[f % 3], 0.5))
    H = h * 0.8
    look = draw_actors.char_look(f % 3, H)
    look.hilt = None
    if f % 3 != 2:
        look.weapon = "sword"
    p = draw_actors.motion_pose("0", 0, 8)
    p.shF, p.elF = 40, 60
    cr.save()
    cr.translate(125, h)
    cr.scale(-1, 1)
    draw_actors.draw_humanoid(cr, look, p, 0)
    cr.restore()


def scene_sheet(cr, s, f):
    """A cutscene picture (the game tints it sepia): the act's land under its
    sky, the scene's character in it, far off (frame 0), near (1) or close up
    (2); an act's end has a low sun behind the figure."""
    act, ending, c = int(s.name[9]), s.name[11] == "e", int(s.name[-1])
    w, h = s.w, s.h
    a, b = draw_stage.ACTS[act]["sky"]
    cr.set_source(vgrad(0, h, [(0, hexc(a)), (1, hexc(b))]))
    cr.paint()
    if ending:
        glow(cr, w * 0.7, h * 0.6, h * 0.5, hexc("#fff0c0", 0.9))
    rng = s.rng(f)
    draw_stage.ridge(cr, w, h * 0.6, h * 0.25, draw_stage.periodic(rng, w, 3, h * 0.12), draw_stage.pal(act, "far"), h)
    draw_stage.ridge(cr, w, h * 0.78, h * 0.1, draw_stage.periodic(rng, w, 3, h * 0.05), draw_stage.pal(act, "top"), h)
    cr.rectangle(0, h * 0.84, w, h)
    src(cr, draw_stage.pal(act, "body"))
    cr.fill()
    size, x, ground = ((0.35, 0.3, 0.86), (0.6, 0.45, 0.9), (1.1, 0.5, 1.25))[f % 3]
    look = draw_actors.char_look(c % 3, h * size)
    look.hilt = None
    look.weapon = "sword"
    p = draw_actors.motion_pose("0", 0, 8)
    cr.save()
    cr.rectangle(0, 0, w, h)
    cr.clip()
    cr.translate(w * x, h * ground)
    draw_actors.draw_humanoid(cr, look, p, 0)
    cr.restore()


# ------------------------------------------------------------------ options


def switch(cr, s, f):
    w, h = s.w, s.h
    on = f == 1
    rrect(cr, 3, 4, w - 6, h - 8, (h - 8) / 2)
    shaded(cr, hexc("#3aa050") if on else hexc("#5a5a66"), 0, h, width=2.5)
    text(cr, "ON" if on else "OFF", w * (0.36 if on else 0.64), h / 2, h * 0.38)
    kx = w - h / 2 - 2 if on else h / 2 + 2
    cr.arc(kx, h / 2, h / 2 - 6, 0, 2 * math.pi)
    shaded(cr, hexc("#f0f0f4"), 0, h, width=2)


def levels(labels):
    def draw(cr, s, f):
        w, h = s.w, s.h
        rrect(cr, 3, 4, w - 6, h - 8, 8)
        shaded(cr, hexc("#2a3c66"), 0, h, width=2.5)
        n = len(labels)
        for i in range(n):
            x = 12 + i * (w - 24) / n
            bw = (w - 24) / n - 4
            bh = (h - 16) * (0.45 + 0.55 * (i + 1) / n)
            rrect(cr, x, h - 8 - bh, bw, bh, 3)
            flat(cr, hexc("#f0c040") if i <= f else hexc("#4a5070"), width=1.5)
        text(cr, labels[f % n], w - 10, h / 2, h * 0.32, align=1)

    return draw


LANGUAGE_NAMES = ["English", "Deutsch", "Español", "Français", "Русский", "Português", "Türkçe",
                  "한국어", "简体中文", "繁體中文", "日本語", "ไทย"]


def lang_flag(cr, s, f):
    w, h = s.w, s.h
    name = LANGUAGE_NAMES[f % len(LANGUAGE_NAMES)]
    font = FONT
    if f in (7,):
        font = "Noto Sans CJK KR"
    elif f in (8,):
        font = "Noto Sans CJK SC"
    elif f in (9,):
        font = "Noto Sans CJK TC"
    elif f in (10,):
        font = "Noto Sans CJK JP"
    elif f in (11,):
        font = "Loma"
    text(cr, name, w / 2, h / 2, h * 0.42, font=font, max_w=w - 2, ow=2.5)


def gamepad(cr, s, f):
    w, h = s.w, s.h
    cr.move_to(w * 0.2, h * 0.2)
    cr.line_to(w * 0.8, h * 0.2)
    cr.curve_to(w * 1.0, h * 0.2, w * 1.02, h * 0.95, w * 0.85, h * 0.92)
    cr.curve_to(w * 0.75, h * 0.9, w * 0.7, h * 0.7, w * 0.62, h * 0.7)
    cr.line_to(w * 0.38, h * 0.7)
    cr.curve_to(w * 0.3, h * 0.7, w * 0.25, h * 0.9, w * 0.15, h * 0.92)
    cr.curve_to(-w * 0.02, h * 0.95, 0, h * 0.2, w * 0.2, h * 0.2)
    cr.close_path()
    shaded(cr, hexc("#3a3e4a"), 0, h, width=3)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        rrect(cr, w * 0.25 + dx * 16 - 8, h * 0.45 + dy * 16 - 8, 16, 16, 3)
        flat(cr, hexc("#20222a"), width=1.5)
    for (dx, dy), c in zip(((0, -1), (0, 1), (-1, 0), (1, 0)), ("#e0c040", "#40c040", "#4080e0", "#e04040")):
        cr.arc(w * 0.75 + dx * 18, h * 0.45 + dy * 18, 8, 0, 2 * math.pi)
        flat(cr, hexc(c), width=1.5)


# ------------------------------------------------------------------ result, game over


def result_card(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 3, 3, w - 6, h - 6, 10)
    if f == 0:  # the back of the card
        shaded(cr, hexc("#3a4a8a"), 0, h, width=2.5)
        star(cr, w / 2, h / 2, w * 0.28, w * 0.12, 5)
        flat(cr, UI_GOLD, width=2)
    else:
        shaded(cr, hexc("#f0e8d0"), 0, h, width=2.5)
        rrect(cr, 10, 10, w - 20, h - 20, 6)
        src(cr, UI_GOLD)
        cr.set_line_width(2)
        cr.stroke()


def game_over(cr, s, f):
    text(cr, "GAME OVER", s.w / 2, s.h / 2, s.h * 0.42, hexc("#e04030"), ow=5, max_w=s.w - 8)


# ------------------------------------------------------------------ item icons


GRADE_COLOURS = ["#c8ccd8", "#60c060", "#4a90e0", "#a060e0", "#f0a030", "#e04040"]


def item_icon(cr, s, f):
    w, h = s.w, s.h
    item = s.items[0] if s.items else 0
    rank = item % 100 if item >= 10000 else 0
    grade = hexc(GRADE_COLOURS[min(len(GRADE_COLOURS) - 1, rank // 2)])
    rrect(cr, 3, 3, w - 6, h - 6, 8)
    cr.set_source(rgrad(w / 2, h / 2, w * 0.7, [(0, light(grade, 0.1)), (1, dark(grade, 0.55))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(2.5)
    cr.stroke()
    cx, cy = w / 2, h / 2
    metal = mix(hexc("#d8dce8"), grade, 0.3)
    if 10000 <= item < 10100 or 10100 <= item < 10200:  # swords: broad or slender
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(-math.pi / 4)
        bw = 6 if item >= 10100 else 9
        poly(cr, [(-20, -bw / 2), (16, -bw / 2), (24, 0), (16, bw / 2), (-20, bw / 2)])
        shaded(cr, metal, -bw, bw, width=2, gloss=0.6)
        rrect(cr, -22, -10, 5, 20, 2)
        flat(cr, UI_GOLD, width=1.5)
        rrect(cr, -31, -3, 10, 6, 2)
        flat(cr, hexc("#5a3a22"), width=1.5)
        cr.restore()
    elif 20000 <= item < 30000:  # armour
        poly(cr, [(cx - 16, cy - 16), (cx - 6, cy - 20), (cx, cy - 14), (cx + 6, cy - 20), (cx + 16, cy - 16),
                  (cx + 20, cy - 4), (cx + 13, cy - 2), (cx + 13, cy + 20), (cx - 13, cy + 20), (cx - 13, cy - 2), (cx - 20, cy - 4)])
        shaded(cr, metal, cy - 20, cy + 20, width=2, gloss=0.5)
    elif 30000 <= item < 40000:  # pets: a small spirit
        cr.arc(cx, cy + 2, 15, 0, 2 * math.pi)
        shaded(cr, light(grade, 0.3), cy - 15, cy + 17, width=2)
        for ex in (-5, 5):
            cr.arc(cx + ex, cy, 2.5, 0, 2 * math.pi)
            flat(cr, OUTLINE, outline=None)
        poly(cr, [(cx - 13, cy - 6), (cx - 10, cy - 20), (cx - 3, cy - 12)])
        shaded(cr, light(grade, 0.3), cy - 20, cy, width=2)
        poly(cr, [(cx + 13, cy - 6), (cx + 10, cy - 20), (cx + 3, cy - 12)])
        shaded(cr, light(grade, 0.3), cy - 20, cy, width=2)
    elif item in (1, 2, 5, 6, 7):  # potions and consumables
        colour = {1: "#e04040", 2: "#4080e0", 5: "#40c060", 6: "#f0c040", 7: "#a060e0"}[item]
        cr.save()
        cr.translate(8, 6)
        cr.scale((w - 16) / 48, (h - 12) / 48)
        potion(hexc(colour))(cr, type("S", (), {"w": 48, "h": 48})(), 0)
        cr.restore()
    else:  # materials and the rest: a gem
        poly(cr, [(cx, cy - 18), (cx + 16, cy - 4), (cx + 10, cy + 16), (cx - 10, cy + 16), (cx - 16, cy - 4)])
        shaded(cr, light(grade, 0.2), cy - 18, cy + 16, width=2, gloss=0.6)


DRAWERS = [
    (r"s_ui_panel", panel_art(hexc("#2a3c66"), UI_EDGE)),
    (r"s_ui_panel_highlight", panel_art(hexc("#3a5a9a"), UI_GOLD)),
    (r"s_ui_panel_disabled", panel_art(hexc("#4a4a52"), hexc("#8a8a92"))),
    (r"s_ui_panel_action", panel_art(hexc("#3a8a4a"), hexc("#c8f0c0"))),
    (r"s_ui_button_primary", panel_art(hexc("#d08a2a"), hexc("#ffe8a0"))),
    (r"s_ui_panel_easy", panel_art(hexc("#3a9a4a"), hexc("#c8f0c0"))),
    (r"s_ui_panel_normal", panel_art(hexc("#3a6ac0"), hexc("#c8d8ff"))),
    (r"s_ui_panel_hard", panel_art(hexc("#c03a30"), hexc("#ffc8c0"))),
    (r"s_ui_panel_sunken", panel_art(hexc("#1a2440"), hexc("#5a6a90"), inset=True)),
    (r"s_ui_tab", tab(False)),
    (r"s_ui_tab_selected", tab(True)),
    (r"s_ui_window", window),
    (r"s_ui_icon_gold", coin_icon),
    (r"s_ui_icon_gem", gem_icon),
    (r"s_ingame_timer", timer_icon),
    (r"s_ui_icon_sword", small_symbol("sword", hexc("#e0e4f0"))),
    (r"s_ui_icon_cost_3", cost_icon),
    (r"s_ui_title_wing", title_wing),
    (r"s_ui_loading", loading),
    (r"s_ui_close", close_button),
    (r"s_ui_shadow_small", shadow_small),
    (r"s_ui_top_panel", top_panel),
    (r"s_ui_tab_icon", tab_icons),
    (r"s_ui_main_tab", main_tab),
    (r"s_ui_new_badge", new_badge),
    (r"s_ui_bar_button", bar_button),
    (r"i_info_exp_spr", info_exp),
    (r"eff_mode_light_spr", mode_light),
    (r"s_ui_map_preview", map_preview),
    (r"s_ui_mapi_preview", map_preview),
    (r"s_ui_mode_preview", mode_preview),
    (r"s_ui_mapim_preview", mode_info_preview),
    (r"s_ui_map_node_([01])", map_node(0)),
    (r"s_ui_map_node_2", map_node(2)),
    (r"s_ui_map_arrow", map_arrow),
    (r"s_ui_mode_button", mode_button),
    (r"s_ui_clear_overlay", clear_overlay),
    (r"s_ui_buff_price", buff_price),
    (r"s_ui_buff_slot", buff_slot),
    (r"s_ui_diff_icon", diff_icon),
    (r"s_ui_wave_button", wave_button),
    (r"s_ui_lobby_back", lobby_back),
    (r"s_ui_dot_screen", dot_screen),
    (r"s_logo_animation", emblem),
    (r"s_logo_pemmick", emblem),
    (r"s_logo_ex", logo("EX", "edition")),
    (r"sys_title_logo_spr", title_logo),
    (r"s_ui_select_char", select_char),
    (r"s_scene_a[1-4]_[se]_pc[01]", scene_sheet),
    (r"s_ui_option_switch", switch),
    (r"s_ui_option_quality", levels(["Low", "Mid", "High"])),
    (r"s_ui_option_size", levels(["S", "M", "L"])),
    (r"s_ui_lang_flag", lang_flag),
    (r"s_ui_pad", gamepad),
    (r"s_ui_result_card", result_card),
    (r"info_gameover_spr", game_over),
    # the HUD
    (r"spr_hud_bar", hud_bar),
    (r"spr_hud_hp", gauge_strip(hexc("#e03a3a"))),
    (r"spr_hud_sp", gauge_strip(hexc("#3a7ae0"))),
    (r"spr_hud_bar_f", fever_frame),
    (r"i_info_fever_spr", fever_icon),
    (r"i_info_mobhp_spr", mob_hp),
    (r"i_info_combo_spr", combo),
    (r"i_info_laststand_spr", laststand),
    (r"i_border_tb_spr", border_tb),
    (r"i_border_g_spr", border_glow),
    (r"sys_text_line_spr", text_line),
    (r"i_keypad_attack_spr", round_button("sword", hexc("#d04a3a"))),
    (r"i_keypad_jump_spr", round_button("up", hexc("#3a8ae0"))),
    (r"i_keypad_backstep_spr", round_button("back", hexc("#4aa060"))),
    (r"i_keypad_skill_switch_spr", round_button("swap", hexc("#8a5ad0"))),
    (r"i_keypad_pause_spr", round_button("pause", hexc("#5a6480"))),
    (r"i_keypad_arrow_up_spr", pad_arrow(True)),
    (r"i_keypad_arrow_left_spr", pad_arrow(False)),
    (r"i_item_win_spr", item_window),
    (r"i_hp_potion_spr", potion(hexc("#e04040"))),
    (r"i_sp_potion_spr", potion(hexc("#4080e0"))),
    (r"s_item_icon_\d+", item_icon),
]


# ------------------------------------------------------------------ lobby lists and popups


def window_face(cr, s, f):
    rrect(cr, 2, 2, s.w - 4, s.h - 4, 12)
    cr.set_source(vgrad(0, s.h, [(0, hexc("#34486e", 0.97)), (1, hexc("#1a2440", 0.97))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(3)
    cr.stroke()
    rrect(cr, 5.5, 5.5, s.w - 11, s.h - 11, 9)
    src(cr, UI_GOLD)
    cr.set_line_width(2)
    cr.stroke()


def window_depth(cr, s, f):
    # wells sunk into a window, darker frame by frame
    rrect(cr, 2, 2, s.w - 4, s.h - 4, 8)
    src(cr, (0.03, 0.04, 0.09, 0.35 + 0.1 * f))
    cr.fill_preserve()
    src(cr, (1, 1, 1, 0.25))
    cr.set_line_width(1.5)
    cr.stroke()


def category_tab(cr, s, f):
    rrect(cr, 3, 3, s.w - 6, s.h - 6, 10)
    shaded(cr, hexc("#3a5a9a") if f == 1 else hexc("#243050"), 0, s.h, width=2)
    if f == 1:
        rrect(cr, 5, 5, s.w - 10, s.h - 10, 8)
        src(cr, UI_GOLD)
        cr.set_line_width(2)
        cr.stroke()


def list_strip(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0.06))]))
    cr.paint()


def item_glow(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2, (1, 1, 1, 0.8))


def tag(word, fill):
    def draw(cr, s, f):
        w, h = s.w, s.h
        rrect(cr, 1.5, 1.5, w - 3, h - 3, 5)
        shaded(cr, dark(fill, 0.12 * f), 0, h, width=1.5)
        text(cr, word, w / 2, h / 2, h * 0.62, ow=2, max_w=w - 4)

    return draw


def goods(colour):
    def draw(cr, s, f):
        cr.save()
        cr.translate(8, 6)
        cr.scale((s.w - 16) / 48, (s.h - 12) / 48)
        potion(colour)(cr, type("S", (), {"w": 48, "h": 48})(), 0)
        cr.restore()

    return draw


def rune_goods(cr, s, f):
    c = s.w / 2
    cr.save()
    cr.translate(c, c)
    cr.rotate(math.pi / 4)
    rrect(cr, -c * 0.55, -c * 0.55, c * 1.1, c * 1.1, 8)
    shaded(cr, hexc("#7a8aa0"), -c, c, width=2.5)
    cr.restore()
    star(cr, c, c, c * 0.4, c * 0.16, 4)
    flat(cr, hexc("#a0e8ff"), width=1.5)


def count_button(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 3, 0, 2 * math.pi)
    shaded(cr, hexc("#3a8ae0") if f == 0 else hexc("#5a5a66"), 0, s.h, width=2)
    # the widget's caption says "-" or "+"


def refine_arrow(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(3, h * 0.35), (w * 0.6, h * 0.35), (w * 0.6, 3), (w - 3, h / 2), (w * 0.6, h - 3), (w * 0.6, h * 0.65), (3, h * 0.65)])
    shaded(cr, UI_GOLD, 0, h, width=2)


def num_msg(cr, s, f):
    rrect(cr, 2, 4, s.w - 4, s.h - 8, (s.h - 8) / 2)
    src(cr, (0.05, 0.05, 0.1, 0.6))
    cr.fill()


def get_exp(cr, s, f):
    text(cr, "EXP", s.w / 2, s.h / 2, s.h * 0.75, hexc("#b0f060"), max_w=s.w - 2)


def border_white(cr, s, f):
    cr.set_source(vgrad(0, s.h, [(0, (1, 1, 1, 0.8)), (1, (1, 1, 1, 0))]))
    cr.paint()


def window_highlight(cr, s, f):
    # white, so that the window's blend colour shows through
    cr.set_source(vgrad(0, s.h, [(0, (1, 1, 1, 0.95)), (1, (1, 1, 1, 0.7))]))
    cr.paint()


def skill_well(cr, s):
    rrect(cr, 3, 3, s.w - 6, s.h - 6, 10)
    cr.set_source(vgrad(0, s.h, [(0, hexc("#202a44")), (1, hexc("#10162a"))]))
    cr.fill_preserve()
    src(cr, (1, 1, 1, 0.35))
    cr.set_line_width(2)
    cr.stroke()


def skill_noimg(cr, s, f):
    skill_well(cr, s)
    text(cr, "?", s.w / 2, s.h / 2, s.h * 0.5, (1, 1, 1, 0.6))


def skill_empty(cr, s, f):
    skill_well(cr, s)
    rrect(cr, 12, 12, s.w - 24, s.h - 24, 6)
    src(cr, (1, 1, 1, 0.18))
    cr.set_dash([4, 4])
    cr.set_line_width(2)
    cr.stroke()
    cr.set_dash([])


def skill_lock(cr, s, f):
    skill_well(cr, s)
    c = s.w / 2
    cr.arc(c, s.h * 0.42, s.w * 0.14, math.pi, 0)
    src(cr, hexc("#a0a8b8"))
    cr.set_line_width(4)
    cr.stroke()
    rrect(cr, c - s.w * 0.22, s.h * 0.42, s.w * 0.44, s.h * 0.3, 4)
    shaded(cr, hexc("#8a92a4"), s.h * 0.42, s.h * 0.72, width=1.5)


def skill_select_ring(cr, s, f):
    c = s.w / 2
    for k in range(6):
        a = k * math.pi / 3
        cr.arc(c, c, c - 4, a, a + math.pi / 4)
        src(cr, hexc("#80e0ff"))
        cr.set_line_width(3)
        cr.stroke()
    glow(cr, c, c, c, (0.5, 0.9, 1, 0.25))


# The skill icons by the skill's id: a family colour and a mark of its kind.
def skill_icon(cr, s, f):
    sid = int(s.name.rsplit("_", 1)[1])
    if 10 <= sid <= 19:
        colour, mark = hexc("#d0603a"), "active"
    elif 20 <= sid <= 29:
        colour, mark = hexc("#3a78d0"), "active"
    elif 63 <= sid <= 65:
        colour, mark = hexc("#3aa060"), "active"
    elif 50 <= sid <= 56:
        colour, mark = hexc("#8a5ac0"), "passive"
    else:
        colour, mark = hexc("#7a8494"), "action"
    w, h = s.w, s.h
    rrect(cr, 3, 3, w - 6, h - 6, 10)
    shaded(cr, colour, 0, h, width=2)
    c = w / 2
    if mark == "active":
        star(cr, c, h / 2, w * 0.3, w * 0.13, 4 + sid % 3)
        flat(cr, light(colour, 0.6), width=1.5)
    elif mark == "passive":
        cr.arc(c, h / 2, w * 0.22, 0, 2 * math.pi)
        flat(cr, light(colour, 0.6), width=1.5)
    else:
        poly(cr, [(w * 0.25, h * 0.4), (w * 0.55, h * 0.4), (w * 0.55, h * 0.28), (w * 0.78, h / 2),
                  (w * 0.55, h * 0.72), (w * 0.55, h * 0.6), (w * 0.25, h * 0.6)])
        flat(cr, light(colour, 0.6), width=1.5)
    text(cr, str(sid), w - 8, h - 8, h * 0.22, align=1, valign=1, ow=2)


DRAWERS += [
    (r"s_ui_window_highlight", window_highlight),
    (r"i_skill_noimg_spr", skill_noimg),
    (r"i_skill_empty_spr", skill_empty),
    (r"i_skill_lock_spr", skill_lock),
    (r"s_ui_skill_select", skill_select_ring),
    (r"i_skill_icon_\d+", skill_icon),
    (r"s_ui_lobby_window", window_face),
    (r"s_ui_window_depth", window_depth),
    (r"s_ui_category_tab", category_tab),
    (r"s_ui_list_strip", list_strip),
    (r"s_ui_item_glow", item_glow),
    (r"s_ui_item_new", tag("NEW", hexc("#e03040"))),
    (r"s_ui_item_equip_tag", tag("E", hexc("#3a8a4a"))),
    (r"item_potion_hp_spr", goods(hexc("#e04040"))),
    (r"item_potion_mp_spr", goods(hexc("#4080e0"))),
    (r"item_grade_0_spr", rune_goods),
    (r"s_ui_count_button", count_button),
    (r"s_ui_refine_arrow", refine_arrow),
    (r"i_info_num_msg_spr", num_msg),
    # the ribbon over the combo counter when the last hit struck one in the air
    (r"i_info_combo_m_spr", tag("AIR", hexc("#3a80d0"))),
    (r"i_info_getexp_spr", get_exp),
    (r"i_info_mobhp_p_spr", gauge_strip(hexc("#e03a3a"))),
    (r"i_border_w_spr", border_white),
]


# ------------------------------------------------------------------ stat window


def stat_plus(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, 3, 3, w - 6, h - 6, 8)
    shaded(cr, hexc("#3aa060"), 0, h, width=2)
    c, m, t = w / 2, h / 2, h * 0.12
    cr.rectangle(c - h * 0.3, m - t / 2, h * 0.6, t)
    cr.rectangle(c - t / 2, m - h * 0.3, t, h * 0.6)
    flat(cr, (1, 1, 1, 0.95), width=1.2)


def equip_slot(cr, s, f):
    skill_well(cr, s)
    rrect(cr, 7, 7, s.w - 14, s.h - 14, 7)
    src(cr, alpha(UI_GOLD, 0.6))
    cr.set_line_width(1.5)
    cr.stroke()


def special_mark(cr, kind, c, m, r):
    """Character 2's special stats: a blade (damage), a shield (defence) and
    a flame of the wisps' power (element power)."""
    if kind == 0:
        poly(cr, [(c, m - r), (c + r * 0.18, m + r * 0.35), (c - r * 0.18, m + r * 0.35)])
        shaded(cr, hexc("#d8e0f0"), m - r, m + r * 0.35, width=1.5)
        cr.rectangle(c - r * 0.45, m + r * 0.35, r * 0.9, r * 0.14)
        flat(cr, UI_GOLD, width=1.2)
        cr.rectangle(c - r * 0.08, m + r * 0.49, r * 0.16, r * 0.45)
        flat(cr, hexc("#8a5a30"), width=1.2)
    elif kind == 1:
        cr.move_to(c - r * 0.7, m - r * 0.75)
        cr.line_to(c + r * 0.7, m - r * 0.75)
        cr.curve_to(c + r * 0.75, m + r * 0.1, c + r * 0.4, m + r * 0.65, c, m + r)
        cr.curve_to(c - r * 0.4, m + r * 0.65, c - r * 0.75, m + r * 0.1, c - r * 0.7, m - r * 0.75)
        cr.close_path()
        shaded(cr, hexc("#4a7ad0"), m - r, m + r, width=2)
        star(cr, c, m - r * 0.05, r * 0.35, r * 0.15, 4)
        flat(cr, UI_GOLD, width=1)
    else:
        glow(cr, c, m, r, (1, 0.7, 0.3, 0.6))
        cr.move_to(c, m - r)
        cr.curve_to(c + r * 0.8, m - r * 0.1, c + r * 0.6, m + r * 0.8, c, m + r * 0.8)
        cr.curve_to(c - r * 0.6, m + r * 0.8, c - r * 0.8, m - r * 0.1, c, m - r)
        cr.close_path()
        shaded(cr, hexc("#ff9a30"), m - r, m + r, width=1.5)
        ellipse(cr, c, m + r * 0.35, r * 0.25, r * 0.3)
        flat(cr, hexc("#fff0a0"), width=0)


def stat_upgrade_icon(cr, s, f):
    special_mark(cr, f % 3, s.w / 2, s.h / 2, s.h * 0.38)


def easy_stat(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2, alpha(draw_actors.CHAR_ELEMENT[2], 0.45))
    special_mark(cr, f % 3, s.w / 2, s.h / 2, s.h * 0.36)


def stat_char(cr, s, f):
    """The class art behind the stat list: character f's figure, faint, in
    its element's light."""
    w, h = s.w, s.h
    glow(cr, w / 2, h * 0.55, w / 2, alpha(draw_actors.CHAR_ELEMENT[f % 3], 0.55))
    look = draw_actors.char_look(f % 3, h * 0.85)
    look.hilt = None
    if f % 3 != 2:
        look.weapon = "sword"
    p = draw_actors.motion_pose("0", 0, 8)
    cr.save()
    cr.translate(w / 2, h * 0.95)
    draw_actors.draw_humanoid(cr, look, p, 0)
    cr.restore()


DRAWERS += [
    (r"s_ui_stat_plus", stat_plus),
    (r"s_ui_equip_slot", equip_slot),
    (r"s_ui_stat_upgrade_icon", stat_upgrade_icon),
    (r"s_ui_easy_stat", easy_stat),
    (r"s_ui_stat_char", stat_char),
]


# ------------------------------------------------------------------ number fonts

# One frame per glyph: "0123456789", and a point in the sheets of eleven.
NUMBER_COLOURS = {"normal": "#ffffff", "heal": "#70f070", "mpheal": "#70b8ff", "damage": "#ffa040",
                  "skill": "#ffe060", "item": "#ffffff", "exp": "#c0f070", "combo": "#ffd040"}


def number_font(cr, s, f):
    kind = s.name[: -len("_number_spr")]
    glyph = "0123456789."[f]
    colour = hexc(NUMBER_COLOURS.get(kind, "#ffffff"))
    cr.save()
    cr.rectangle(0, 0, s.w, s.h)
    cr.clip()
    text(cr, glyph, s.w / 2, s.h / 2, s.h * 0.92, light(colour, 0.2), ow=max(2, s.h / 9))
    cr.restore()


DRAWERS += [(r"(normal|heal|mpheal|damage|skill|item|exp|combo)_number_spr", number_font)]


# ------------------------------------------------------------------ the shop's reload and the random scroll


def reload_icon(cr, s, f):
    # a white arrow turning round, on the button's face
    c = s.w / 2
    r = c * 0.58
    a0, a1 = -math.pi * 0.35, math.pi * 1.25
    head = [(c + (r + c * 0.3) * math.cos(a0), c + (r + c * 0.3) * math.sin(a0)),
            (c + (r - c * 0.3) * math.cos(a0), c + (r - c * 0.3) * math.sin(a0)),
            (c + r * math.cos(a0 - 0.75), c + r * math.sin(a0 - 0.75))]
    for colour, extra in ((OUTLINE, 3), ((1, 1, 1, 1), 0)):
        cr.arc(c, c, r, a0 + 0.1, a1)
        src(cr, colour)
        cr.set_line_width(c * 0.24 + extra)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.stroke()
        poly(cr, head)
        src(cr, colour)
        if extra:
            cr.set_line_width(extra)
            cr.set_line_join(cairo.LINE_JOIN_ROUND)
            cr.stroke_preserve()
        cr.fill()


PAPER = hexc("#efe2c0")


def scroll_paper(cr, s, f):
    # the unrolled paper between the two rollers: warm parchment with the
    # panels' dark rim and a gold rule inside it
    w, h = s.w, s.h
    rrect(cr, 2, 1, w - 4, h - 2, 4)
    cr.set_source(vgrad(0, h, [(0, dark(PAPER, 0.12)), (0.12, PAPER), (0.88, PAPER), (1, dark(PAPER, 0.12))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(2.5)
    cr.stroke()
    # the paper curls a little at its sides
    g = cairo.LinearGradient(2, 0, w - 2, 0)
    for t, a in ((0, 0.35), (0.1, 0), (0.9, 0), (1, 0.35)):
        g.add_color_stop_rgba(t, *alpha(dark(PAPER, 0.4), a))
    cr.set_source(g)
    rrect(cr, 2, 1, w - 4, h - 2, 4)
    cr.fill()
    rrect(cr, 7, 9, w - 14, h - 18, 3)
    src(cr, alpha(dark(UI_GOLD, 0.15), 0.9))
    cr.set_line_width(1.5)
    cr.stroke()
    for x, y in ((12, 14), (w - 12, 14), (12, h - 14), (w - 12, h - 14)):
        star(cr, x, y, 4, 1.6, 4)
        flat(cr, UI_GOLD, width=0.8)


def scroll_roll(cr, s, f):
    # a gilded roller across the paper's edge, with a knob at each end
    w, h = s.w, s.h
    rrect(cr, 8, 1.5, w - 16, h - 3, 3)
    cr.set_source(vgrad(1.5, h - 1.5, [(0, light(hexc("#8a5a30"), 0.3)), (0.45, hexc("#8a5a30")), (1, dark(hexc("#8a5a30"), 0.45))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(1.5)
    cr.stroke()
    for x in (8, w - 8):
        rrect(cr, x - 2.5, 1, 5, h - 2, 1.5)
        shaded(cr, UI_GOLD, 1, h - 1, width=1.2, gloss=0.5)
    for x in (4, w - 4):
        ellipse(cr, x, h / 2, 3.2, h / 2 - 1)
        shaded(cr, UI_GOLD, 0, h, width=1.2, gloss=0.5)


DRAWERS += [
    (r"s_ui_reload_icon", reload_icon),
    (r"s_ui_scroll_paper", scroll_paper),
    (r"s_ui_scroll_roll", scroll_roll),
]
