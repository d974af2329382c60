"""Effects, projectiles and pick-ups. Effects that the game tints are drawn
white with soft edges, like the renderer's own particle shapes, so the
game's blend colour shows through."""

import math

import cairo

from paint import (OUTLINE, alpha, crescent, dark, ellipse, flat, glow, hexc, nothing, poly, rgrad,
                   rrect, shaded, src, star)


def slash(cr, s, f):
    c = s.w / 2
    crescent(cr, c - c * 0.35, c, c * 0.75, -1.4, 1.2, c * 0.35, (1, 1, 1, 1))


def trail_rune(cr, s, f):
    c = s.w / 2
    cr.save()
    cr.translate(c, c)
    cr.rotate(f * math.pi / 8)
    glow(cr, 0, 0, c, (1, 1, 1, 0.6))
    star(cr, 0, 0, c * 0.8, c * 0.35, 4)
    src(cr, (1, 1, 1, 0.9))
    cr.set_line_width(1.5)
    cr.stroke()
    cr.restore()


def team_ring(cr, s, f):
    ellipse(cr, s.w / 2, s.h / 2, s.w / 2 - 2, s.h / 2 - 1)
    src(cr, (1, 1, 1, 0.85))
    cr.set_line_width(2)
    cr.stroke()


def shadow(cr, s, f):
    cr.save()
    cr.translate(s.w / 2, s.h / 2)
    cr.scale(s.w / 2, s.h / 2)
    cr.set_source(rgrad(0, 0, 1, [(0, (0, 0, 0, 0.45)), (0.7, (0, 0, 0, 0.3)), (1, (0, 0, 0, 0))]))
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.fill()
    cr.restore()


def soft_light(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, min(s.w, s.h) / 2, (1, 1, 1, 1))


def streak(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.9)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.rectangle(0, 0, s.w, s.h)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_DEST_IN)
    cr.set_source(vfade(s.h))
    cr.paint()


def vfade(h):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(0.5, 0, 0, 0, 1)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    return g


def item_glow(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 0.9, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 0.9, 0.7)
    g.add_color_stop_rgba(1, 1, 1, 0.9, 0)
    cr.set_source(g)
    cr.paint()
    cr.set_operator(cairo.OPERATOR_DEST_IN)
    g2 = cairo.LinearGradient(0, 0, 0, s.h)
    g2.add_color_stop_rgba(0, 0, 0, 0, 0)
    g2.add_color_stop_rgba(1, 0, 0, 0, 1)
    cr.set_source(g2)
    cr.paint()


def dark_hole(cr, s, f):
    c = s.w / 2
    cr.set_source(rgrad(c, c, c, [(0, (0, 0, 0, 1)), (0.6, hexc("#3a1060", 0.8)), (1, hexc("#a040ff", 0))]))
    cr.arc(c, c, c, 0, 2 * math.pi)
    cr.fill()


def arrow(cr, s, f):
    w, h = s.w, s.h
    cr.move_to(2, h / 2)
    cr.line_to(w - 8, h / 2)
    src(cr, hexc("#8a5a2a"))
    cr.set_line_width(max(1.5, h * 0.3))
    cr.stroke()
    poly(cr, [(w - 10, 0.5), (w - 1, h / 2), (w - 10, h - 0.5)])
    flat(cr, hexc("#d8dce8"), width=1)
    poly(cr, [(0, 0.5), (6, h / 2), (0, h - 0.5)])
    flat(cr, hexc("#e04040"), outline=None)


def lightning(cr, s, f):
    w, h = s.w, s.h
    rng = s.rng()
    pts = [(w / 2, 0)]
    for i in range(1, 9):
        pts.append((w / 2 + rng.uniform(-w * 0.35, w * 0.35), h * i / 8))
    for lw, c in ((8, (1, 0.95, 0.5, 0.35)), (4, (1, 0.97, 0.7, 0.9)), (1.5, (1, 1, 1, 1))):
        poly(cr, pts, close=False)
        src(cr, c)
        cr.set_line_width(lw)
        cr.stroke()


def icicle(cr, s, f):
    c = s.w / 2
    glow(cr, c, c, c, hexc("#a0e8ff", 0.6))
    star(cr, c, c, c * 0.85, c * 0.3, 6)
    shaded(cr, hexc("#c8f0ff"), 0, s.h, width=1.5, gloss=0.6)


def boulder(cr, s, f):
    c = s.w / 2
    rng = s.rng()
    pts = [(c + (c - 3) * rng.uniform(0.8, 1) * math.cos(i * math.pi / 4), c + (c - 3) * rng.uniform(0.8, 1) * math.sin(i * math.pi / 4)) for i in range(8)]
    poly(cr, pts)
    shaded(cr, hexc("#8a7458"), 0, s.h, width=2)


def iron_halo(cr, s, f):
    c = s.w / 2
    cr.save()
    cr.translate(c, c)
    cr.rotate(f * math.pi / 8)
    for i in range(8):
        a = i * math.pi / 4
        poly(cr, [(c * 0.55 * math.cos(a - 0.2), c * 0.55 * math.sin(a - 0.2)), (c * 0.95 * math.cos(a), c * 0.95 * math.sin(a)),
                  (c * 0.55 * math.cos(a + 0.2), c * 0.55 * math.sin(a + 0.2))])
        shaded(cr, hexc("#b8bcc8"), -c, c, width=1.5, gloss=0.5)
    cr.arc(0, 0, c * 0.55, 0, 2 * math.pi)
    src(cr, OUTLINE)
    cr.set_line_width(5)
    cr.stroke_preserve()
    src(cr, hexc("#8a8e9a"))
    cr.set_line_width(3)
    cr.stroke()
    cr.restore()


def fireball(cr, s, f):
    w, h = s.w, s.h
    c = min(w, h) / 2
    glow(cr, w / 2, h / 2, c, hexc("#ff8030", 0.9))
    cr.arc(w / 2, h / 2, c * 0.45, 0, 2 * math.pi)
    cr.set_source(rgrad(w / 2, h / 2, c * 0.45, [(0, (1, 1, 0.85, 1)), (1, hexc("#ffb040"))]))
    cr.fill()


def flame_lance(cr, s, f):
    w, h = s.w, s.h
    flick = 1 + 0.1 * math.sin(f * 2.1)
    poly(cr, [(0, h / 2), (w * 0.3, 1), (w - 2, h / 2), (w * 0.3, h - 1)])
    cr.set_source(rgrad(w * 0.7, h / 2, w * 0.7 * flick, [(0, (1, 1, 0.8, 1)), (0.5, hexc("#ffa030")), (1, hexc("#e03020", 0.3))]))
    cr.fill()


def wisp_ball(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2, hexc("#ffc060", 1))
    cr.arc(s.w / 2, s.h / 2, s.w * 0.2, 0, 2 * math.pi)
    src(cr, (1, 1, 0.9, 1))
    cr.fill()


def elf_arrow(cr, s, f):
    w, h = s.w, s.h
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 1, 0.8, 0.3, 0)
    g.add_color_stop_rgba(1, 1, 0.9, 0.5, 0.8)
    cr.set_source(g)
    cr.rectangle(0, h * 0.25, w, h * 0.5)
    cr.fill()
    arrow(cr, s, f)


def drill(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(2, 2), (w - 2, h / 2), (2, h - 2)])
    shaded(cr, hexc("#c8ccd8"), 0, h, width=1.5, gloss=0.6)
    for x in range(6, w - 10, 8):
        cr.move_to(x, 3 + x * (h / 2 - 3) / w)
        cr.line_to(x + 4, h - 3 - x * (h / 2 - 3) / w)
    src(cr, hexc("#6a6e7a"))
    cr.set_line_width(1.5)
    cr.stroke()


# ------------------------------------------------------------------ pick-ups

COINS = {"copper": "#c87a40", "silver": "#d0d4e0", "gold": "#f0c040", "platinum": "#a0e0f0",
         "platinumt2": "#c0a0ff"}


def coin(kind):
    colour = hexc(COINS[kind])

    def draw(cr, s, f):
        # a coin turning about its upright axis, standing on the origin
        w, h = s.w, s.h
        turn = abs(math.cos(f * math.pi / s.frames))
        rx = max(1.5, (w / 2 - 2) * turn)
        ellipse(cr, w / 2, h / 2, rx, h / 2 - 2)
        shaded(cr, colour, 0, h, width=1.5, gloss=0.5)
        if turn > 0.4:
            ellipse(cr, w / 2, h / 2, rx * 0.55, h / 2 - 6)
            src(cr, dark(colour, 0.3))
            cr.set_line_width(1)
            cr.stroke()

    return draw


def orb(colour):
    def draw(cr, s, f):
        c = s.w / 2
        glow(cr, c, c, c, alpha(colour, 0.7))
        cr.arc(c, c, c * 0.45, 0, 2 * math.pi)
        cr.set_source(rgrad(c - c * 0.15, c - c * 0.15, c * 0.5, [(0, (1, 1, 1, 1)), (1, colour)]))
        cr.fill_preserve()
        src(cr, dark(colour, 0.4))
        cr.set_line_width(1.5)
        cr.stroke()

    return draw


def buff(colour, symbol_kind):
    def draw(cr, s, f):
        c = s.w / 2
        glow(cr, c, c, c, alpha(colour, 0.6))
        cr.arc(c, c, c * 0.6, 0, 2 * math.pi)
        shaded(cr, colour, 0, s.h, width=2)
        if symbol_kind == "sword":
            poly(cr, [(c - 7, c + 7), (c + 5, c - 5), (c + 8, c - 8), (c + 7, c - 3), (c - 5, c + 9)])
        else:
            star(cr, c, c, c * 0.4, c * 0.18)
        flat(cr, (1, 1, 1, 1), width=1.5)

    return draw




DRAWERS = [
    (r"eff_slash_01_spr", slash),
    (r"eff_trail_rune_spr", trail_rune),
    (r"teamring_spr", team_ring),
    (r"shadow_spr|sys_dec_shadow_spr", shadow),
    (r"eff_light_00_spr", soft_light),
    (r"eff_item_streak_spr", streak),
    (r"eff_item_glow", item_glow),
    (r"dark_hole_spr", dark_hole),
    (r"eff_arrow_obj_spr", arrow),
    (r"pro_lightning_edge_spr", lightning),
    (r"pro_icicle_disk_spr", icicle),
    (r"pro_boulder_rock_spr", boulder),
    (r"pro_ironhalo_spr", iron_halo),
    (r"pro_flame_control_spr|pro_enemy_fireball_spr", fireball),
    (r"pro_flame_lance_spr", flame_lance),
    (r"pro_wisp_ball_spr", wisp_ball),
    (r"pro_elf_arrow_spr", elf_arrow),
    (r"pro_enemy_drill_spr", drill),
    (r"item_drop_mask_spr", nothing),
    (r"item_(copper|silver|gold|platinum|platinumt2)_spr", lambda cr, s, f: coin(s.name[5:-4])(cr, s, f)),
    (r"item_hp_spr", orb(hexc("#ff4040"))),
    (r"item_mp_spr", orb(hexc("#4080ff"))),
    (r"item_exp_spr", orb(hexc("#80ff60"))),
    (r"item_pbuff_spr", buff(hexc("#e05030"), "sword")),
    (r"item_sbuff_spr", buff(hexc("#3a90e0"), "star")),
]


# ------------------------------------------------------------------ later effects


def slash_arc(a0, a1, r, thick):
    def draw(cr, s, f):
        c = s.w / 2
        crescent(cr, c, c, c * r, a0, a1, c * thick, (1, 1, 1, 1))

    return draw


def slash_upper(cr, s, f):
    # a short cut pointing along angle 0 (to the right)
    w, h = s.w, s.h
    cr.move_to(2, h / 2)
    cr.curve_to(w * 0.4, h * 0.1, w * 0.8, h * 0.2, w - 2, h / 2)
    cr.curve_to(w * 0.8, h * 0.45, w * 0.4, h * 0.5, 2, h / 2)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, 1, 1, 1, 1)
    cr.set_source(g)
    cr.fill()


def dust(cr, s, f):
    # a puff rising from the feet (the origin at the bottom middle)
    w, h = s.w, s.h
    rng = s.rng()
    for i in range(7):
        x = w * (0.15 + 0.7 * i / 6)
        r = rng.uniform(h * 0.25, h * 0.45)
        glow(cr, x, h - r * 0.8, r, (0.85, 0.8, 0.7, 0.7))


def spawn_ring(cr, s, f):
    c = s.w / 2
    for r, a, lw in ((c - 4, 0.9, 4), (c * 0.8, 0.5, 2)):
        cr.arc(c, c, r, 0, 2 * math.pi)
        src(cr, (1, 1, 1, a))
        cr.set_line_width(lw)
        cr.stroke()
    glow(cr, c, c, c, (1, 1, 1, 0.25))


def alert(cr, s, f):
    w, h = s.w, s.h
    rrect(cr, w / 2 - 5, 3, 10, h * 0.6, 4)
    flat(cr, hexc("#ffd040"), width=2)
    cr.arc(w / 2, h - 8, 5, 0, 2 * math.pi)
    flat(cr, hexc("#ffd040"), width=2)


def boss_icon(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c - 3, 0, 2 * math.pi)
    shaded(cr, hexc("#c03030") if f == 1 else hexc("#e0a030"), 0, s.h, width=2)
    # a skull for the boss, a crown for the champion
    if f == 1:
        cr.arc(c, c - 2, c * 0.42, 0, 2 * math.pi)
        flat(cr, hexc("#f0ece0"), width=1.5)
        for ex in (-0.18, 0.18):
            cr.arc(c + ex * c, c - 2, c * 0.12, 0, 2 * math.pi)
            flat(cr, OUTLINE, outline=None)
    else:
        poly(cr, [(c - 12, c + 8), (c - 14, c - 8), (c - 6, c), (c, c - 12), (c + 6, c), (c + 14, c - 8), (c + 12, c + 8)])
        flat(cr, hexc("#fff0a0"), width=1.5)


def pointer(cr, s, f):
    w, h = s.w, s.h
    poly(cr, [(w - 2, h / 2), (3, 3), (w * 0.3, h / 2), (3, h - 3)])
    flat(cr, hexc("#ffd040"), width=1.5)


def light_line(cr, s, f):
    # a beam shooting up from its foot
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.95)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.paint()
    cr.set_operator(cairo.OPERATOR_DEST_IN)
    g2 = cairo.LinearGradient(0, 0, 0, s.h)
    g2.add_color_stop_rgba(0, 0, 0, 0, 0)
    g2.add_color_stop_rgba(1, 0, 0, 0, 1)
    cr.set_source(g2)
    cr.paint()


def light_column(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.6)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.paint()


def death_dust(cr, s, f):
    glow(cr, s.w / 2, s.h / 2, s.w / 2 * (1 - f * 0.25), (1, 1, 1, 0.9))


def icicle_dust(cr, s, f):
    rng = s.rng()
    for i in range(6):
        x, y = rng.uniform(6, s.w - 6), rng.uniform(6, s.h - 6)
        star(cr, x, y, rng.uniform(3, 6), 1.5, 4)
        src(cr, hexc("#d8f4ff", 0.9))
        cr.fill()


def bolt_strip(core):
    # sampled along the diagonal from one edge of the strip to the other:
    # bright in the middle, clear at both edges
    def draw(cr, s, f):
        c = s.w / 2
        colour = (1, 1, 1, 1) if core else (0.55, 0.75, 1, 0.9)
        glow(cr, c, c, c * (0.7 if core else 1.0), colour)

    return draw


def elect_light(wide):
    def draw(cr, s, f):
        c = s.w / 2
        if wide:
            glow(cr, c, c, c, (0.6, 0.8, 1, 0.6))
        else:
            glow(cr, c, c, c, (0.8, 0.9, 1, 1))
            glow(cr, c, c, c * 0.35, (1, 1, 1, 1))

    return draw


def dark_ring(cr, s, f):
    # a dark ring with three swirling arms, turned by the game
    c = s.w / 2
    cr.arc(c, c, c * 0.8, 0, 2 * math.pi)
    src(cr, hexc("#2a0a40", 0.85))
    cr.set_line_width(c * 0.18)
    cr.stroke()
    for k in range(3):
        a = k * 2 * math.pi / 3
        cr.arc(c, c, c * 0.62, a, a + 1.4)
        src(cr, hexc("#7a30c0", 0.8))
        cr.set_line_width(c * 0.1)
        cr.stroke()


def dark_in(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c * 0.85, 0, 2 * math.pi)
    src(cr, hexc("#b060ff", 0.7))
    cr.set_line_width(c * 0.08)
    cr.stroke()
    glow(cr, c, c, c * 0.85, hexc("#400060", 0.4))


def dark_start(cr, s, f):
    # white, so the game's black-to-purple blend shows through
    glow(cr, s.w / 2, s.h / 2, s.w / 2, (1, 1, 1, 1), strength=1.5)


def ripple(cr, s, f):
    # red across and green down grow from the centre outward (128 grey in the
    # middle), shown only on a ring: a push away from the centre there
    w, h = s.w, s.h
    m = cairo.MeshPattern()
    m.begin_patch()
    m.move_to(0, 0)
    m.line_to(w, 0)
    m.line_to(w, h)
    m.line_to(0, h)
    for i, (r, g) in enumerate(((0, 0), (1, 0), (1, 1), (0, 1))):
        m.set_corner_color_rgb(i, r, g, 0.5)
    m.end_patch()
    cr.set_source(m)
    cr.paint()
    cr.set_operator(cairo.OPERATOR_DEST_IN)
    c = w / 2
    cr.set_source(rgrad(c, c, c, [(0, (0, 0, 0, 0)), (0.55, (0, 0, 0, 0.2)), (0.8, (0, 0, 0, 1)), (1, (0, 0, 0, 0))]))
    cr.paint()


def screen_dots(cr, s, f):
    # a dot in every other pixel of every other row
    src(cr, (1, 1, 1, 1))
    for y in range(0, s.h, 2):
        for x in range(0, s.w, 2):
            cr.rectangle(x, y, 1, 1)
    cr.fill()


DRAWERS += [
    (r"eff_lightning_bolt_spr", bolt_strip(False)),
    (r"eff_lightning_bolt_white_spr", bolt_strip(True)),
    (r"eff_elect_light2", elect_light(True)),
    (r"eff_elect_light", elect_light(False)),
    (r"eff_dark_ring_spr", dark_ring),
    (r"eff_dark_in_spr", dark_in),
    (r"eff_dark_start_spr", dark_start),
    (r"eff_ripple_spr", ripple),
    (r"spr_i_screen_dot", screen_dots),
]

DRAWERS += [
    (r"eff_slash_under_spr", slash_arc(0.2, 2.6, 0.7, 0.3)),
    (r"eff_slash_top_spr", slash_arc(-2.6, -0.3, 0.7, 0.3)),
    (r"eff_slash_mid_spr", slash_arc(-1.2, 1.2, 0.75, 0.3)),
    (r"eff_slash_top_b_spr", slash_arc(-2.9, -0.6, 0.65, 0.35)),
    (r"eff_slash_top_c_spr", slash_arc(-2.3, 0.0, 0.6, 0.28)),
    (r"eff_slash_top_d_spr", slash_arc(-3.0, -0.1, 0.8, 0.22)),
    (r"eff_slash_upper_spr", slash_upper),
    (r"eff_dust_00_spr", dust),
    (r"eff_spawn_ring_spr", spawn_ring),
    (r"eff_alert_spr", alert),
    (r"i_info_boss_spr", boss_icon),
    (r"i_info_arrow_spr", pointer),
    (r"eff_light_line_spr", light_line),
    (r"eff_act3_light_b_spr", light_column),
    (r"eff_deathdust_spr", death_dust),
    (r"eff_icicle_dust_spr", icicle_dust),
]


# ------------------------------------------------------------------ particle sprites
# White with soft edges, as the renderer's own particle shapes: the particle
# types tint them.


def p_star(cr, s, f):
    c = s.w / 2
    glow(cr, c, c, c, (1, 1, 1, 0.5))
    star(cr, c, c, c * 0.9, c * 0.22, 4)
    src(cr, (1, 1, 1, 1))
    cr.fill()


def p_glyph(cr, s, f):
    # eight runes, one per frame
    c = s.w / 2
    rng = s.rng(f)
    cr.save()
    cr.translate(c, c)
    for _ in range(3):
        a = rng.uniform(0, math.pi)
        cr.move_to(c * 0.7 * math.cos(a), c * 0.7 * math.sin(a))
        cr.line_to(-c * 0.7 * math.cos(a + rng.uniform(-0.6, 0.6)), -c * 0.7 * math.sin(a))
    cr.arc(0, 0, c * 0.78, 0, 2 * math.pi)
    src(cr, (1, 1, 1, 0.95))
    cr.set_line_width(2)
    cr.stroke()
    cr.restore()


def p_halo(cr, s, f):
    c = s.w / 2
    cr.set_source(rgrad(c, c, c, [(0, (1, 1, 1, 0)), (0.7, (1, 1, 1, 0.9)), (1, (1, 1, 1, 0))]))
    cr.paint()


def p_shaft(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.9)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.rectangle(s.w * 0.25, 0, s.w * 0.5, s.h)
    cr.fill()


def p_crystal(cr, s, f):
    c = s.w / 2
    poly(cr, [(c, 1), (c + c * 0.45, c), (c, s.h - 1), (c - c * 0.45, c)])
    cr.set_source(rgrad(c, c, c, [(0, (1, 1, 1, 1)), (1, (1, 1, 1, 0.6))]))
    cr.fill()


def p_chip(cr, s, f):
    c = s.w / 2
    cr.save()
    cr.translate(c, c)
    cr.rotate(f * math.pi / 4)
    cr.rectangle(-c * 0.7, -c * 0.4, c * 1.4, c * 0.8)
    src(cr, (1, 1, 1, 1))
    cr.fill()
    cr.restore()


def p_line(cr, s, f):
    g = cairo.LinearGradient(0, 0, s.w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.rectangle(0, s.h / 2 - 1.5, s.w, 3)
    cr.fill()


def p_rock(cr, s, f):
    c = s.w / 2
    rng = s.rng(f)
    pts = [(c + (c - 1) * rng.uniform(0.6, 1) * math.cos(i * math.pi / 3), c + (c - 1) * rng.uniform(0.6, 1) * math.sin(i * math.pi / 3)) for i in range(6)]
    poly(cr, pts)
    shaded(cr, hexc("#9a8a70"), 0, s.h, width=1)


def p_emblem(cr, s, f):
    c = s.w / 2
    cr.arc(c, c, c * 0.8, 0, 2 * math.pi)
    src(cr, (1, 1, 1, 0.9))
    cr.set_line_width(2)
    cr.stroke()
    star(cr, c, c, c * 0.6, c * 0.25, 5)
    src(cr, (1, 1, 1, 1))
    cr.fill()


def p_shard(cr, s, f):
    poly(cr, [(1, s.h / 2), (s.w * 0.6, 2), (s.w - 1, s.h / 2), (s.w * 0.6, s.h - 2)])
    src(cr, (1, 1, 1, 0.9))
    cr.fill()


def p_dark(cr, s, f):
    # a soft cloud of a few overlapping puffs, white for the game's colours
    rng = s.rng()
    c = s.w / 2
    for _ in range(5):
        glow(cr, c + rng.uniform(-c * 0.3, c * 0.3), c + rng.uniform(-c * 0.3, c * 0.3), c * 0.6, (1, 1, 1, 0.6))


DRAWERS += [
    (r"eff_part_dark_spr", p_dark),
    (r"eff_part_star_spr", p_star),
    (r"eff_part_glyph_spr", p_glyph),
    (r"eff_part_halo_spr", p_halo),
    (r"eff_part_light_shaft_spr", p_shaft),
    (r"eff_part_ice_crystal_spr", p_crystal),
    (r"eff_part_streak_spr|eff_part_flash_spr|eff_part_death_flash_spr", soft_light),
    (r"eff_part_chip_spr", p_chip),
    (r"eff_part_line_spr", p_line),
    (r"eff_part_emblem_spr", p_emblem),
    (r"eff_part_wind_shard_spr", p_shard),
    (r"eff_part_rock_spr", p_rock),
]


# ------------------------------------------------------------------ pets

# Each pet item's body colour, by its number 00-09.
PET_COLOURS = ["#f0d070", "#70c8f0", "#f08aa0", "#f07a40", "#40c0e0", "#8090f0",
               "#60c060", "#a060d0", "#f0e060", "#f0f0f0"]


def pet_body(cr, s, f):
    """A small round sprite with two eyes, breathing over its frames."""
    n = int(s.name[6:8])
    c = s.w / 2
    r = s.w * (0.3 + 0.02 * math.sin(f * math.pi / 2))
    if n == 10:
        glow(cr, c, c, c, (1, 1, 1, 0.9))
        cr.arc(c, c, r * 0.6, 0, 2 * math.pi)
        src(cr, (1, 1, 1, 1))
        cr.fill()
        return
    colour = hexc(PET_COLOURS[n])
    cr.arc(c, c, r, 0, 2 * math.pi)
    shaded(cr, colour, c - r, c + r, width=1.5)
    for dx in (-0.35, 0.35):
        cr.arc(c + r * dx + r * 0.2, c - r * 0.1, r * 0.14, 0, 2 * math.pi)
        src(cr, (0.1, 0.1, 0.15, 1))
        cr.fill()


def pet_wings(cr, s, f):
    """Overlay a: two wings beating over the frames; overlay b: a ring of sparks."""
    c = s.w / 2
    if s.name.endswith("_a_spr"):
        lift = 0.25 + 0.2 * math.sin(f * math.pi / 2)
        for side in (-1, 1):
            ellipse(cr, c + side * s.w * 0.3, c - s.h * lift * 0.4, s.w * 0.18, s.h * 0.1)
            src(cr, (1, 1, 1, 0.7))
            cr.fill()
        return
    for k in range(4):
        a = f * math.pi / 8 + k * math.pi / 2
        star(cr, c + math.cos(a) * c * 0.75, c + math.sin(a) * c * 0.75, 3, 1.2, 4)
        src(cr, (1, 1, 1, 0.9))
        cr.fill()


DRAWERS += [
    (r"e_sur_\d\d_spr", pet_body),
    (r"e_sur_\d\d_[ab]_spr", pet_wings),
    (r"e_sur_(\d\d_)?glow_spr", soft_light),
]


# ------------------------------------------------------------------ strikes
# White, drawn additively by the strikes with their own tint.


def lightning_column(cr, s, f):
    # a bolt from the sky down to its foot (the origin at the bottom middle),
    # a new zigzag each frame, with a fork or two and a flash at the foot
    w, h = s.w, s.h
    rng = s.rng(f)
    pts = [(w / 2 + rng.uniform(-3, 3), 0)]
    for i in range(1, 12):
        pts.append((w / 2 + rng.uniform(-w * 0.3, w * 0.3), h * i / 12))
    pts.append((w / 2, h))
    forks = []
    for _ in range(2):
        k = rng.randrange(2, 9)
        x, y = pts[k]
        side = rng.choice((-1, 1))
        forks.append([(x, y), (x + side * rng.uniform(4, 8), y + h * 0.06),
                      (x + side * rng.uniform(9, 14), y + h * rng.uniform(0.1, 0.15))])
    for lw, c in ((9, (1, 1, 1, 0.25)), (4.5, (1, 1, 1, 0.6)), (2, (1, 1, 1, 1))):
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        for line in [pts] + forks:
            poly(cr, line, close=False)
            src(cr, c)
            cr.set_line_width(lw if line is pts else lw * 0.55)
            cr.stroke()
    glow(cr, w / 2, h - 4, w * 0.45, (1, 1, 1, 0.8))


def magic_circle(cr, s, f):
    # the mark on the ground where a strike falls: two rings with runes
    # between them and a six-pointed star inside (laid flat by the game)
    c = s.w / 2
    glow(cr, c, c, c, (1, 1, 1, 0.25))
    for r, lw in ((c - 2, 2.5), (c * 0.78, 1.5), (c * 0.6, 1.5)):
        cr.arc(c, c, r, 0, 2 * math.pi)
        src(cr, (1, 1, 1, 0.95))
        cr.set_line_width(lw)
        cr.stroke()
    for i in range(16):
        a = i * math.pi / 8
        r0, r1 = c * 0.8, c - 5
        cr.move_to(c + r0 * math.cos(a), c + r0 * math.sin(a))
        cr.line_to(c + r1 * math.cos(a + 0.08), c + r1 * math.sin(a + 0.08))
    src(cr, (1, 1, 1, 0.8))
    cr.set_line_width(1.5)
    cr.stroke()
    for k in range(2):
        a0 = -math.pi / 2 + k * math.pi / 3
        poly(cr, [(c + c * 0.6 * math.cos(a0 + i * 2 * math.pi / 3), c + c * 0.6 * math.sin(a0 + i * 2 * math.pi / 3))
                  for i in range(3)])
    src(cr, (1, 1, 1, 0.9))
    cr.set_line_width(1.5)
    cr.stroke()
    glow(cr, c, c, c * 0.3, (1, 1, 1, 0.6))


def rune_ring(cr, s, f):
    # a thin ring with runes set round it, turned by the game
    c = s.w / 2
    for r, lw, a in ((c - 2, 1.5, 0.9), (c * 0.72, 1.5, 0.9)):
        cr.arc(c, c, r, 0, 2 * math.pi)
        src(cr, (1, 1, 1, a))
        cr.set_line_width(lw)
        cr.stroke()
    rng = s.rng()
    src(cr, (1, 1, 1, 1))
    cr.set_line_width(1.5)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    rm = c * 0.86
    for i in range(12):
        a = i * math.pi / 6
        x, y = c + rm * math.cos(a), c + rm * math.sin(a)
        if i % 3 == 0:
            star(cr, x, y, 3.5, 1.2, 4, rot=a)
            cr.fill()
            continue
        cr.save()
        cr.translate(x, y)
        cr.rotate(a + math.pi / 2)
        for _ in range(2):
            cr.move_to(rng.uniform(-2.5, 2.5), -2.5)
            cr.line_to(rng.uniform(-2.5, 2.5), 2.5)
        cr.restore()
        cr.stroke()


def soft_ring(cr, s, f):
    # a glowing ring, soft inside and out (a shock wave, a glow on the ground)
    c = s.w / 2
    cr.set_source(rgrad(c, c, c, [(0, (1, 1, 1, 0)), (0.45, (1, 1, 1, 0.15)), (0.8, (1, 1, 1, 0.95)),
                                  (0.9, (1, 1, 1, 0.6)), (1, (1, 1, 1, 0))]))
    cr.paint()


def falling_arrow(cr, s, f):
    # an arrow falling point first (the origin at its point, the bottom middle)
    w, h = s.w, s.h
    c = w / 2
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.5)
    cr.set_source(g)
    cr.rectangle(c - 1.5, 0, 3, h)
    cr.fill()
    cr.rectangle(c - 1, 6, 2, h - 16)
    src(cr, (0.92, 0.9, 0.88, 1))
    cr.fill()
    for side in (-1, 1):
        poly(cr, [(c, 2), (c + side * (c - 0.5), 0.5), (c + side * (c - 0.5), 7), (c, 11)])
        src(cr, (1, 1, 1, 0.85))
        cr.fill()
    poly(cr, [(c, h), (0.5, h - 11), (c, h - 8), (w - 0.5, h - 11)])
    src(cr, (1, 1, 1, 1))
    cr.fill()


def flame_flash(cr, s, f):
    # a burst of flame: a soft glow round a bright flickering core
    c = s.w / 2
    glow(cr, c, c, c, (1, 1, 1, 0.9))
    rng = s.rng()
    pts = []
    for i in range(10):
        a = i * math.pi / 5
        r = c * (0.62 if i % 2 == 0 else 0.38) * rng.uniform(0.85, 1.1)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    poly(cr, pts)
    cr.set_source(rgrad(c, c, c * 0.65, [(0, (1, 1, 1, 1)), (1, (1, 1, 1, 0.3))]))
    cr.fill()
    glow(cr, c, c, c * 0.35, (1, 1, 1, 1))


DRAWERS += [
    (r"eff_lightning_spr", lightning_column),
    (r"eff_magic_atk_circle_spr", magic_circle),
    (r"eff_magic_ring_w_spr", rune_ring),
    (r"eff_ring_spr", soft_ring),
    (r"pro_arrow_strike_spr", falling_arrow),
    (r"pro_flame_start_spr", flame_flash),
]
