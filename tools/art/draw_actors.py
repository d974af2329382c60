"""The actors: the three characters, their weapon layers, every monster, the
allies and the stage's crates. Bodies stand on the sprite's origin (their
feet) and face right; each motion's frames are posed from a small rig."""

import math
import re

from paint import (OUTLINE, alpha, crescent, dark, ellipse, flat, glow, hexc, light, limb, mix,
                   nothing, poly, rrect, shaded, src, star, vgrad)

D = math.pi / 180

# ------------------------------------------------------------------ the rig


class Pose:
    """Joint angles in degrees (0 straight down, positive forward), the lean
    of the torso, a vertical offset and what the motion adds (a swing trail,
    a glow, an effect)."""

    def __init__(self, **kw):
        self.lean = 0.0
        self.bob = 0.0
        self.hipF, self.kneeF, self.hipB, self.kneeB = 8.0, 6.0, -8.0, 6.0
        self.shF, self.elF, self.shB, self.elB = 20.0, 30.0, -15.0, 25.0
        self.head = 0.0
        self.grounded = True
        self.swing = None  # (a0, a1, fade, colour key)
        self.fx = None  # (kind, t)
        self.charge = 0.0  # spell hand glow, 0..1
        self.hold = True  # the front hand holds the weapon layer's hilt
        self.squash = 1.0
        self.alpha = 1.0
        self.__dict__.update(kw)


def lerp(a, b, t):
    return a + (b - a) * t


def ease(t):
    return t * t * (3 - 2 * t)


def blend_pose(p0, p1, t):
    q = Pose()
    for k in ("lean", "bob", "hipF", "kneeF", "hipB", "kneeB", "shF", "elF", "shB", "elB", "head",
              "charge", "squash"):
        setattr(q, k, lerp(getattr(p0, k), getattr(p1, k), t))
    q.grounded = p0.grounded and p1.grounded
    q.hold = p0.hold and p1.hold
    return q


def keys(t, frames):
    """The pose at t (0..1) of keyed poses [(t, Pose)]."""
    for (t0, p0), (t1, p1) in zip(frames, frames[1:]):
        if t0 <= t <= t1:
            return blend_pose(p0, p1, ease((t - t0) / max(1e-6, t1 - t0)))
    return frames[-1][1] if t > frames[-1][0] else frames[0][1]


STAND = dict(hipF=6, kneeF=6, hipB=-6, kneeB=6, shF=25, elF=35, shB=-12, elB=25)
GUARD = Pose(lean=4, hipF=16, kneeF=14, hipB=-14, kneeB=8, shF=35, elF=50, shB=-20, elB=40)
WIND = Pose(lean=-10, hipF=22, kneeF=20, hipB=-18, kneeB=14, shF=-60, elF=40, shB=30, elB=40, head=-5)
STRIKE = Pose(lean=18, hipF=34, kneeF=30, hipB=-30, kneeB=6, shF=95, elF=5, shB=-45, elB=20, head=5)
FOLLOW = Pose(lean=12, hipF=28, kneeF=24, hipB=-24, kneeB=8, shF=60, elF=15, shB=-35, elB=30)


def walk_pose(t, amp=24, lean=5, run=False):
    p = 2 * math.pi * t
    s = math.sin(p)
    q = Pose(lean=lean)
    q.hipF, q.hipB = amp * s, -amp * s
    q.kneeF = 8 + (amp * 1.3 if run else amp * 0.8) * max(0, -math.cos(p))
    q.kneeB = 8 + (amp * 1.3 if run else amp * 0.8) * max(0, math.cos(p))
    q.shF, q.shB = 20 - amp * 0.8 * s, -10 + amp * 0.8 * s
    q.elF, q.elB = 35 + (30 if run else 0), 30 + (30 if run else 0)
    q.bob = -abs(math.cos(p)) * (0.035 if run else 0.018)
    return q


def motion_pose(code, f, n):
    """The pose of frame f of n of the motion named by its code."""
    t = f / max(1, n)
    tt = f / max(1, n - 1)
    if code in ("0", "idle"):
        b = math.sin(2 * math.pi * t)
        return Pose(lean=3 + b, bob=0.008 * b, hipF=12, kneeF=12, hipB=-12, kneeB=8,
                    shF=30 + 3 * b, elF=45, shB=-15 - 3 * b, elB=35 + 4 * b, charge=0.3 + 0.15 * b)
    if code in ("1", "walk"):
        return walk_pose(t)
    if code == "2":
        return walk_pose(t, amp=42, lean=16, run=True)
    if code in ("3", "jump"):
        crouch = Pose(lean=14, bob=0, hipF=55, kneeF=95, hipB=35, kneeB=95, shF=-20, elF=40,
                      shB=-40, elB=30)
        return keys(tt, [(0, GUARD), (0.4, crouch), (1, Pose(lean=8, hipF=30, kneeF=50, hipB=-10,
                                                             kneeB=40, shF=10, elF=40, shB=-60,
                                                             elB=20))])
    if code == "rise":
        return Pose(lean=6, grounded=True, hipF=50 + 6 * tt, kneeF=80, hipB=10, kneeB=70,
                    shF=20, elF=50, shB=-70 - 10 * tt, elB=30)
    if code in ("fall", "fs"):
        return Pose(lean=-4, hipF=20 - 8 * tt, kneeF=30, hipB=-18, kneeB=22, shF=-30 - 20 * tt,
                    elF=40, shB=-80, elB=30)
    if code in ("d", "hurt"):
        return Pose(lean=-22 - 8 * tt, bob=-0.01, hipF=26, kneeF=26, hipB=-16, kneeB=12,
                    shF=-50, elF=50, shB=-70, elB=40, head=-20, hold=True)
    if code == "skid":
        return Pose(lean=-14, hipF=48, kneeF=12, hipB=-10, kneeB=50, shF=-20, elF=40, shB=-50,
                    elB=20)
    if code == "bs":
        return keys(tt, [(0, GUARD), (0.5, Pose(lean=-16, hipF=40, kneeF=60, hipB=-30, kneeB=40,
                                                  shF=10, elF=50, shB=-60, elB=30)), (1, GUARD)])
    return None


# The swing of each attack motion: the trail's start and end (degrees, 0
# ahead, positive down), the share of the motion the wind-up and the strike
# take, the trail's radius in body heights.
SWINGS = {
    "a0": (-120, 40, 0.3, 0.65, 0.85),
    "a1": (70, -100, 0.3, 0.65, 0.85),
    "a2": (-160, 80, 0.35, 0.7, 0.95),
    "ad": (-40, 30, 0.2, 0.6, 1.1),
    "air": (-150, 120, 0.2, 0.7, 0.85),
    "c0": (100, -150, 0.3, 0.7, 0.9),
    "c1": (10, 10, 0.25, 0.7, 1.0),
    "c2": (-130, 60, 0.2, 0.5, 0.9),
    "c3": (-170, 90, 0.35, 0.65, 1.0),
    "c3g": (-170, 90, 0.35, 0.65, 1.0),
    "c4": (-150, 90, 0.35, 0.6, 0.9),
    "c5": (0, 0, 0.15, 0.8, 1.0),
    "ex": (-140, 140, 0.2, 0.75, 1.0),
    "attack": (-130, 50, 0.35, 0.65, 0.8),
    "attack2": (60, -120, 0.35, 0.65, 0.8),
}


def attack_pose(code, f, n):
    a0, a1, wind, strike, _ = SWINGS[code]
    t = f / max(1, n - 1)
    if code in ("c1",):  # a flying kick
        kick = Pose(lean=-20, hipF=95, kneeF=0, hipB=-20, kneeB=60, shF=-40, elF=40, shB=-70,
                    elB=30, grounded=False)
        p = keys(t, [(0, GUARD), (wind, WIND), (strike, kick), (1, FOLLOW)])
    elif code in ("air", "ad", "c5"):
        p = keys(t, [(0, Pose(lean=0, hipF=40, kneeF=70, hipB=0, kneeB=60, shF=-60, elF=40,
                              shB=-40, elB=30)),
                     (wind, WIND), (strike, STRIKE), (1, FOLLOW)])
    elif code in ("c0",):  # an upper cut
        up = Pose(lean=10, hipF=30, kneeF=10, hipB=-10, kneeB=40, shF=170, elF=0, shB=-40, elB=20,
                  head=-10)
        p = keys(t, [(0, GUARD), (wind, Pose(lean=10, hipF=50, kneeF=70, hipB=-30, kneeB=40,
                                              shF=60, elF=30, shB=-30, elB=30)),
                     (strike, up), (1, up)])
    else:
        p = keys(t, [(0, GUARD), (wind, WIND), (strike, STRIKE), (1, FOLLOW)])
    if t >= wind * 0.8 and a0 != a1:
        prog = min(1.0, (t - wind * 0.8) / max(1e-6, strike - wind * 0.8))
        fade = 1.0 if t <= strike else max(0.0, 1 - (t - strike) / (1 - strike + 1e-6))
        p.swing = (a0, a0 + (a1 - a0) * prog, fade, SWINGS[code][4])
    if code in ("c5", "ad", "c1") and wind <= t <= 1:
        p.fx = ("dash", min(1, (t - wind) / (1 - wind)))
    if code == "c4" and t >= strike:
        p.fx = ("rocks", (t - strike) / (1 - strike))
    return p


def skill_pose(code, f, n):
    t = f / max(1, n - 1)
    kind = SKILL_FX.get(code[:3], "spin")
    if kind in ("ring", "rune", "pillar", "ice", "bolt"):
        cast = Pose(lean=-4, hipF=20, kneeF=18, hipB=-20, kneeB=10, shF=60, elF=20, shB=120,
                    elB=10, head=-8, charge=1)
        p = keys(t, [(0, GUARD), (0.3, cast), (0.8, cast), (1, GUARD)])
        p.charge = min(1, t * 3) * (1 if t < 0.85 else (1 - t) / 0.15)
        p.fx = (kind, t)
        return p
    if kind == "rise":
        p = attack_pose("c0", f, n)
    elif kind == "rush":
        p = attack_pose("ad", f, n)
        p.fx = ("dash", t)
    elif kind == "multi":
        k = (t * 3) % 1
        p = attack_pose("a0" if int(t * 3) % 2 == 0 else "a1", int(k * 7), 8)
    elif kind == "moment":
        p = keys(t, [(0, GUARD), (0.3, WIND), (0.45, STRIKE), (1, FOLLOW)])
        p.fx = ("line", t)
    else:  # a spin
        p = keys(t, [(0, GUARD), (0.25, WIND), (0.75, STRIKE), (1, FOLLOW)])
        if t > 0.2:
            prog = min(1, (t - 0.2) / 0.55)
            p.swing = (-180, -180 + 360 * prog, 1 if t < 0.8 else (1 - t) / 0.2, 0.95)
    p.fx = p.fx or (kind, t)
    return p


# Skill codes s<skill><part>: each draws its own effect over the body.
SKILL_FX = {"s00": "rise", "s01": "ring", "s10": "spin", "s11": "rune", "s20": "multi",
            "s21": "ice", "s30": "rush", "s31": "bolt", "s40": "moment", "s41": "pillar"}


def pose_for(code, f, n):
    p = motion_pose(code, f, n)
    if p is not None:
        return p
    if code in SWINGS:
        return attack_pose(code, f, n)
    if code.startswith("s") and code[1:].isdigit():
        return skill_pose(code, f, n)
    if code == "special":
        return skill_pose("s11", f, n)
    return motion_pose("0", f, n)


def fk(x, y, ang, length):
    a = ang * D
    return x + math.sin(a) * length, y + math.cos(a) * length


def ik(sx, sy, tx, ty, a, b, bend=1):
    dx, dy = tx - sx, ty - sy
    d = max(abs(a - b) + 0.01, min(a + b - 0.01, math.hypot(dx, dy)))
    th = math.atan2(dy, dx)
    al = math.acos(max(-1, min(1, (a * a + d * d - b * b) / (2 * a * d))))
    ex, ey = sx + a * math.cos(th + bend * al), sy + a * math.sin(th + bend * al)
    hx, hy = sx + d * math.cos(th), sy + d * math.sin(th)
    return (ex, ey), (hx, hy)


# ------------------------------------------------------------------ humanoids


class Look:
    """How a humanoid looks: its proportions, colours, head, clothes and what it
    holds. Sizes are in pixels, from its height."""

    def __init__(self, height, **kw):
        self.H = height
        self.width = 1.0  # girth
        self.legs = 1.0  # leg length
        self.headsize = 1.0
        self.skin = hexc("#f1c8a0")
        self.hair = hexc("#4a3326")
        self.top = hexc("#2f4f8f")
        self.trim = hexc("#e0b84a")
        self.bottom = hexc("#383848")
        self.boots = hexc("#5a3a24")
        self.glove = None
        self.head = "hero"
        self.robe = None  # a robe or skirt over the legs, its colour
        self.cape = None
        self.scarf = None
        self.weapon = None  # held in the front hand: sword, club, axe, spear, staff, bow, hammer
        self.metal = hexc("#c8ccd8")
        self.shield = None
        self.spell = None  # glow of the back hand
        self.eyes = hexc("#1a1a22")
        self.hilt = None  # the weapon layer's hilt the front hand holds
        self.pony = False
        self.float = False
        self.hunch = 0.0
        self.__dict__.update(kw)


def draw_humanoid(cr, L, p, f):
    H = L.H
    th, sh = 0.245 * H * L.legs, 0.235 * H * L.legs
    torso = 0.30 * H
    ua, fa = 0.165 * H, 0.15 * H
    wl, wa = 0.12 * H * L.width, 0.09 * H * L.width
    lean = p.lean + L.hunch
    hip = (0.0, -(th + sh) * 0.97 + p.bob * H)

    def leg(hipa, knee):
        k = fk(hip[0], hip[1], hipa, th)
        a = fk(k[0], k[1], hipa - knee, sh)
        toe = (a[0] + 0.07 * H * math.cos((hipa - knee) * D * 0.3), a[1])
        return k, a, toe

    lf, lb = leg(p.hipF, p.kneeF), leg(p.hipB, p.kneeB)
    dy = 0.0
    if p.grounded and not L.float:
        dy = -max(lf[1][1], lb[1][1]) - 0.03 * H
        dy = dy + p.bob * H * 0.5
    if L.float:
        dy = -0.12 * H + math.sin(f * 1.1) * 0.02 * H
    cr.save()
    cr.translate(0, dy)
    ow = max(1.5, H / 60)
    neck = fk(hip[0], hip[1], 180 - lean, torso)
    head_c = fk(neck[0], neck[1], 180 - lean - p.head * 0.5, 0.11 * H * L.headsize)
    shoulder = fk(hip[0], hip[1], 180 - lean, torso * 0.9)
    hr = 0.125 * H * L.headsize

    # the cape and scarf trail behind
    if L.cape is not None:
        cx = shoulder[0]
        sway = math.sin(f * 0.9) * 0.03 * H
        poly(cr, [(cx - 0.06 * H, shoulder[1]), (cx + 0.04 * H, shoulder[1]),
                  (hip[0] - 0.1 * H - sway, -0.02 * H - dy), (hip[0] - 0.26 * H - sway, -0.06 * H - dy)])
        shaded(cr, L.cape, shoulder[1], 0, width=ow)

    def arm(sha, el, colour, front):
        e = fk(shoulder[0], shoulder[1], sha, ua)
        h = fk(e[0], e[1], sha + el, fa)
        if front and L.hilt is not None and p.hold:
            tx, ty = L.hilt[0], L.hilt[1] - dy
            e, h = ik(shoulder[0], shoulder[1], tx, ty, ua, fa, bend=1)
        limb(cr, [shoulder, e, h], wa, colour, ow=ow)
        gl = L.glove or dark(L.skin, 0.05)
        cr.arc(h[0], h[1], wa * 0.62, 0, 2 * math.pi)
        flat(cr, gl, width=ow)
        return e, h

    # back arm
    sleeve = dark(L.top, 0.25)
    _, hand_b = arm(p.shB, p.elB, sleeve, False)
    if L.spell is not None:
        glow(cr, hand_b[0], hand_b[1], 0.09 * H * (1 + p.charge * 1.2), L.spell, 0.7 + 0.3 * p.charge)
    if L.weapon == "bow":
        draw_bow(cr, hand_b, H, L, p)

    # legs
    for (k, a, toe), shade in ((lb, 0.3), (lf, 0.0)):
        limb(cr, [hip, k, a], wl, dark(L.bottom, shade), ow=ow)
        limb(cr, [(a[0] - 0.01 * H, a[1] - 0.05 * H), (a[0], a[1]), toe], wl * 0.95, dark(L.boots, shade), ow=ow)

    # robe or skirt over the hips
    if L.robe is not None:
        low = -0.03 * H if L.robe[1] == "long" else hip[1] + 0.18 * H
        sw = 0.17 * H * L.width
        poly(cr, [(hip[0] - sw * 0.7, hip[1] - 0.06 * H), (hip[0] + sw * 0.7, hip[1] - 0.06 * H),
                  (hip[0] + sw * 1.2 + 0.02 * H * math.sin(f), low),
                  (hip[0] - sw * 1.3, low)])
        shaded(cr, L.robe[0], hip[1], low, width=ow)

    # torso: a tapered block from the hips to the shoulders
    tw = 0.14 * H * L.width
    ax, ay = math.sin(lean * D), -math.cos(lean * D)
    nx, ny = -ay, ax
    top = fk(hip[0], hip[1], 180 - lean, torso * 1.02)
    bot = (hip[0] - ax * 0.03 * H, hip[1] - ay * 0.03 * H)
    pts = [(bot[0] + nx * tw * 0.85, bot[1] + ny * tw * 0.85),
           (top[0] + nx * tw * 1.05, top[1] + ny * tw * 1.05),
           (top[0] - nx * tw * 1.0, top[1] - ny * tw * 1.0),
           (bot[0] - nx * tw * 0.8, bot[1] - ny * tw * 0.8)]
    cr.move_to(*pts[0])
    cr.line_to(*pts[1])
    cr.curve_to(top[0] + nx * tw * 0.6 - ax * tw * 0.5, top[1] + ny * tw * 0.6 - ay * tw * 0.5,
                top[0] - nx * tw * 0.6 - ax * tw * 0.5, top[1] - ny * tw * 0.6 - ay * tw * 0.5, *pts[2])
    cr.line_to(*pts[3])
    cr.close_path()
    shaded(cr, L.top, top[1] - tw, bot[1], width=ow)
    # a belt and the trim down the front
    poly(cr, [(bot[0] + nx * tw * 0.9 + ax * 0.035 * H, bot[1] + ny * tw * 0.9 + ay * 0.035 * H),
              (bot[0] - nx * tw * 0.85 + ax * 0.035 * H, bot[1] - ny * tw * 0.85 + ay * 0.035 * H)],
         close=False)
    src(cr, L.trim)
    cr.set_line_width(0.035 * H)
    cr.stroke()
    if L.scarf is not None:
        wave = math.sin(f * 1.3) * 0.03 * H
        poly(cr, [(neck[0] + 0.04 * H, neck[1] + 0.02 * H), (neck[0] - 0.05 * H, neck[1]),
                  (neck[0] - 0.2 * H, neck[1] + 0.04 * H + wave),
                  (neck[0] - 0.24 * H, neck[1] + 0.1 * H + wave),
                  (neck[0] - 0.12 * H, neck[1] + 0.07 * H)])
        shaded(cr, L.scarf, neck[1], neck[1] + 0.1 * H, width=ow)

    draw_head(cr, L, head_c, hr, p, f, ow)

    # front arm and what it holds
    if L.shield is not None:
        sx, sy = fk(shoulder[0], shoulder[1], p.shB + 20, ua * 1.1)
        ellipse(cr, sx + 0.05 * H, sy + 0.04 * H, 0.1 * H, 0.14 * H)
        shaded(cr, L.shield, sy - 0.1 * H, sy + 0.18 * H, width=ow)
        star(cr, sx + 0.05 * H, sy + 0.04 * H, 0.045 * H, 0.02 * H, 4)
        flat(cr, L.trim, outline=None)
    e, hand = arm(p.shF, p.elF, L.top if L.glove is None else dark(L.top, 0.1), True)
    if L.weapon not in (None, "bow"):
        ang = math.atan2(hand[1] - e[1], hand[0] - e[0]) - 55 * D
        draw_held(cr, L, hand, ang, H, ow)
    if p.swing is not None:
        a0, a1, fade, r = p.swing
        c = L.spell or hexc("#ffffff")
        crescent(cr, shoulder[0], shoulder[1] + 0.05 * H, r * H, a0 * D, a1 * D, 0.22 * H,
                 light(c, 0.4), fade)
    cr.restore()
    return {"shoulder": (shoulder[0], shoulder[1] + dy), "hand_b": (hand_b[0], hand_b[1] + dy), "dy": dy}


def draw_head(cr, L, c, r, p, f, ow):
    x, y = c
    face = 1 if L.head not in ("skull", "helm", "hood", "mummy") else 0
    if L.head == "hero" or L.head == "heroine":
        if L.pony:
            sway = math.sin(f * 1.2) * r * 0.3
            poly(cr, [(x - r * 0.6, y - r * 0.5), (x - r * 2.1, y + r * 0.5 + sway),
                      (x - r * 2.4, y + r * 1.8 + sway), (x - r * 1.2, y + r * 0.8), (x - r * 0.4, y + r * 0.2)])
            shaded(cr, L.hair, y - r, y + r * 2, width=ow)
        cr.arc(x, y, r, 0, 2 * math.pi)
        shaded(cr, L.skin, y - r, y + r, width=ow)
        # hair: a cap with spikes (or a fringe) over the back of the head
        pts = [(x + r * 0.9, y - r * 0.2)]
        spikes = 5 if L.head == "hero" else 3
        for i in range(spikes + 1):
            a = -20 - i * (200 / spikes)
            rr = r * (1.45 if i % 2 == 0 and L.head == "hero" else 1.12)
            pts.append((x + rr * math.cos(a * D), y + rr * math.sin(a * D)))
        pts.append((x - r * 0.7, y + r * 0.6))
        pts.append((x - r * 0.2, y - r * 0.15))
        poly(cr, pts)
        shaded(cr, L.hair, y - r * 1.4, y + r * 0.6, width=ow)
    elif L.head in ("goblin", "boar"):
        ear = (x - r * 0.3, y - r * 0.1)
        poly(cr, [(ear[0], ear[1] - r * 0.35), (ear[0] - r * 1.5, ear[1] - r * 0.9), (ear[0] + r * 0.1, ear[1] + r * 0.35)])
        shaded(cr, L.skin, y - r, y + r, width=ow)
        ellipse(cr, x, y, r * 1.05, r * 0.95)
        shaded(cr, L.skin, y - r, y + r, width=ow)
        if L.head == "goblin":
            poly(cr, [(x + r * 0.6, y - r * 0.1), (x + r * 1.5, y + r * 0.35), (x + r * 0.7, y + r * 0.45)])
            shaded(cr, dark(L.skin, 0.1), y, y + r, width=ow)
        else:
            ellipse(cr, x + r * 0.95, y + r * 0.3, r * 0.5, r * 0.4)
            shaded(cr, light(L.skin, 0.1), y, y + r, width=ow)
            poly(cr, [(x + r * 0.8, y + r * 0.55), (x + r * 1.1, y - r * 0.2), (x + r * 0.95, y + r * 0.6)])
            flat(cr, hexc("#f2ead0"), width=ow * 0.7)
        if L.hair is not None and L.hair != "none":
            cr.arc(x - r * 0.1, y - r * 0.2, r * 0.95, math.pi * 1.05, math.pi * 1.75)
            cr.line_to(x - r * 0.1, y - r * 0.2)
            cr.close_path()
            shaded(cr, L.hair, y - r, y, width=ow)
    elif L.head == "mushroom":
        ellipse(cr, x, y + r * 0.2, r * 0.9, r * 0.9)
        shaded(cr, L.skin, y - r, y + r, width=ow)
        cr.move_to(x - r * 2.0, y - r * 0.1)
        cr.curve_to(x - r * 1.8, y - r * 2.2, x + r * 1.8, y - r * 2.2, x + r * 2.0, y - r * 0.1)
        cr.close_path()
        shaded(cr, L.hair, y - r * 2, y, width=ow)
        for dx, dy, rr in ((-0.9, -0.9, 0.32), (0.3, -1.3, 0.28), (1.1, -0.6, 0.22), (-0.2, -0.5, 0.2)):
            cr.arc(x + dx * r, y + dy * r, rr * r, 0, 2 * math.pi)
            flat(cr, hexc("#f4efe0"), outline=None)
    elif L.head == "skull":
        cr.arc(x, y, r, 0, 2 * math.pi)
        shaded(cr, hexc("#e8e2cc"), y - r, y + r, width=ow)
        rrect(cr, x - r * 0.1, y + r * 0.5, r * 0.95, r * 0.6, r * 0.2)
        shaded(cr, hexc("#d8d2bc"), y, y + r, width=ow)
        for ex in (0.1, 0.62):
            ellipse(cr, x + ex * r, y, r * 0.24, r * 0.3)
            flat(cr, hexc("#1a1420"), outline=None)
            glow(cr, x + ex * r, y, r * 0.3, L.eyes, 0.9)
    elif L.head == "mummy":
        cr.arc(x, y, r, 0, 2 * math.pi)
        shaded(cr, L.skin, y - r, y + r, width=ow)
        cr.save()
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.clip()
        for i in range(-3, 4):
            cr.move_to(x - r, y + i * r * 0.32 - r * 0.15)
            cr.line_to(x + r, y + i * r * 0.32 + r * 0.15)
        src(cr, alpha(dark(L.skin, 0.35), 0.7))
        cr.set_line_width(max(1, r * 0.08))
        cr.stroke()
        cr.restore()
        glow(cr, x + r * 0.45, y - r * 0.05, r * 0.35, L.eyes, 1)
    elif L.head in ("helm", "hood"):
        if L.head == "hood":
            poly(cr, [(x - r * 1.25, y + r * 0.9), (x - r * 1.0, y - r * 0.9), (x + r * 0.2, y - r * 1.45),
                      (x + r * 1.2, y - r * 0.3), (x + r * 1.1, y + r * 0.9)])
            shaded(cr, L.hair, y - r * 1.4, y + r, width=ow)
            ellipse(cr, x + r * 0.35, y + r * 0.1, r * 0.7, r * 0.75)
            flat(cr, hexc("#120c18"), outline=None)
        else:
            cr.arc(x, y, r * 1.05, 0, 2 * math.pi)
            shaded(cr, L.metal, y - r, y + r, width=ow)
            rrect(cr, x - r * 0.1, y - r * 0.25, r * 1.2, r * 0.3, r * 0.12)
            flat(cr, hexc("#14101c"), outline=None)
            poly(cr, [(x - r * 0.2, y - r * 1.0), (x - r * 0.9, y - r * 2.0), (x - r * 0.9, y - r * 0.9)])
            shaded(cr, L.trim, y - r * 2, y - r, width=ow)
        for ex in (0.25, 0.7):
            glow(cr, x + ex * r, y - r * 0.1, r * 0.28, L.eyes, 1)
    elif L.head in ("turban", "pharaoh", "crown"):
        cr.arc(x, y, r, 0, 2 * math.pi)
        shaded(cr, L.skin, y - r, y + r, width=ow)
        if L.head == "turban":
            ellipse(cr, x - r * 0.1, y - r * 0.55, r * 1.15, r * 0.7)
            shaded(cr, L.hair, y - r * 1.3, y, width=ow)
            cr.arc(x + r * 0.2, y - r * 0.65, r * 0.2, 0, 2 * math.pi)
            flat(cr, L.trim, width=ow * 0.6)
        elif L.head == "pharaoh":
            poly(cr, [(x - r * 1.6, y + r * 1.4), (x - r * 1.2, y - r * 1.0), (x + r * 0.9, y - r * 1.1),
                      (x + r * 0.7, y - r * 0.2), (x - r * 0.2, y + r * 0.2), (x - r * 0.5, y + r * 1.4)])
            shaded(cr, L.hair, y - r, y + r, width=ow)
            cr.save()
            cr.set_line_width(max(1, r * 0.12))
            src(cr, L.trim)
            for i in range(4):
                yy = y - r * 0.6 + i * r * 0.5
                cr.move_to(x - r * 1.4, yy + r * 0.3)
                cr.line_to(x + r * 0.2, yy - r * 0.2)
            cr.stroke()
            cr.restore()
        else:
            poly(cr, [(x - r * 0.8, y - r * 0.6), (x - r * 0.9, y - r * 1.5), (x - r * 0.4, y - r * 1.0),
                      (x, y - r * 1.7), (x + r * 0.4, y - r * 1.0), (x + r * 0.9, y - r * 1.5), (x + r * 0.8, y - r * 0.6)])
            shaded(cr, L.trim, y - r * 1.7, y - r * 0.6, width=ow)
    if face:
        # one eye (we see the face from the side) and a brow
        ex, ey = x + r * 0.45, y - r * 0.02
        ellipse(cr, ex, ey, r * 0.16, r * 0.22)
        src(cr, L.eyes)
        cr.fill()
        cr.arc(ex + r * 0.05, ey - r * 0.08, r * 0.06, 0, 2 * math.pi)
        src(cr, (1, 1, 1, 0.9))
        cr.fill()
        if p.lean < -15:  # hurt: a squint
            cr.move_to(ex - r * 0.2, ey - r * 0.3)
            cr.line_to(ex + r * 0.25, ey - r * 0.15)
            src(cr, OUTLINE)
            cr.set_line_width(max(1, r * 0.1))
            cr.stroke()


def draw_held(cr, L, hand, ang, H, ow):
    """A weapon in the hand, pointing along ang (radians, 0 ahead)."""
    cr.save()
    cr.translate(*hand)
    cr.rotate(ang)
    k = L.weapon
    if k == "club":
        poly(cr, [(-0.04 * H, -0.02 * H), (0.3 * H, -0.06 * H), (0.34 * H, 0), (0.3 * H, 0.06 * H), (-0.04 * H, 0.02 * H)])
        shaded(cr, hexc("#8a5a32"), -0.06 * H, 0.06 * H, width=ow)
    elif k in ("sword", "scimitar", "greatsword", "darksword"):
        ln = {"sword": 0.42, "scimitar": 0.42, "greatsword": 0.62, "darksword": 0.6}[k] * H
        bw = (0.05 if k != "greatsword" else 0.08) * H
        curve = 0.08 * H if k == "scimitar" else 0
        cr.move_to(0.04 * H, -bw / 2)
        cr.curve_to(ln * 0.5, -bw / 2 - curve, ln * 0.9, -bw / 2 - curve, ln, -curve * 1.2)
        cr.line_to(ln * 0.88, bw / 2 - curve * 0.6)
        cr.curve_to(ln * 0.5, bw / 2 - curve * 0.4, ln * 0.2, bw / 2, 0.04 * H, bw / 2)
        cr.close_path()
        blade = hexc("#5a3a7a") if k == "darksword" else L.metal
        shaded(cr, blade, -bw, bw, width=ow, gloss=0.5)
        rrect(cr, 0.02 * H, -bw * 1.3, 0.03 * H, bw * 2.6, 0.01 * H)
        flat(cr, L.trim, width=ow * 0.7)
        rrect(cr, -0.07 * H, -0.015 * H, 0.09 * H, 0.03 * H, 0.01 * H)
        flat(cr, hexc("#4a2e1c"), width=ow * 0.7)
    elif k in ("axe", "hammer"):
        rrect(cr, -0.05 * H, -0.015 * H, 0.5 * H, 0.03 * H, 0.01 * H)
        flat(cr, hexc("#6a4428"), width=ow)
        if k == "axe":
            cr.move_to(0.36 * H, -0.02 * H)
            cr.curve_to(0.3 * H, -0.2 * H, 0.5 * H, -0.22 * H, 0.52 * H, -0.16 * H)
            cr.curve_to(0.46 * H, -0.08 * H, 0.46 * H, 0.0, 0.44 * H, 0.0)
            cr.close_path()
            shaded(cr, L.metal, -0.22 * H, 0, width=ow, gloss=0.5)
        else:
            rrect(cr, 0.38 * H, -0.1 * H, 0.14 * H, 0.2 * H, 0.02 * H)
            shaded(cr, L.metal, -0.1 * H, 0.1 * H, width=ow, gloss=0.45)
    elif k == "spear":
        rrect(cr, -0.2 * H, -0.012 * H, 0.75 * H, 0.024 * H, 0.01 * H)
        flat(cr, hexc("#7a5030"), width=ow)
        poly(cr, [(0.55 * H, -0.04 * H), (0.7 * H, 0), (0.55 * H, 0.04 * H), (0.52 * H, 0)])
        shaded(cr, L.metal, -0.04 * H, 0.04 * H, width=ow, gloss=0.5)
    elif k == "staff":
        cr.rotate(-60 * D)
        rrect(cr, -0.25 * H, -0.014 * H, 0.72 * H, 0.028 * H, 0.01 * H)
        flat(cr, hexc("#5a3a22"), width=ow)
        glow(cr, 0.5 * H, 0, 0.12 * H, L.spell or hexc("#80e0ff"), 0.9)
        cr.arc(0.5 * H, 0, 0.045 * H, 0, 2 * math.pi)
        shaded(cr, light(L.spell or hexc("#80e0ff"), 0.2), -0.05 * H, 0.05 * H, width=ow)
    cr.restore()


def draw_bow(cr, hand, H, L, p):
    x, y = hand
    ow = max(1.5, H / 60)
    cr.save()
    cr.translate(x, y)
    cr.move_to(0.02 * H, -0.32 * H)
    cr.curve_to(0.2 * H, -0.18 * H, 0.2 * H, 0.18 * H, 0.02 * H, 0.32 * H)
    src(cr, OUTLINE)
    cr.set_line_width(0.05 * H)
    cr.stroke_preserve()
    src(cr, hexc("#8a5a2a") if L.trim is None else mix(hexc("#8a5a2a"), L.trim, 0.3))
    cr.set_line_width(0.028 * H)
    cr.stroke()
    pull = 0.12 * H * p.charge
    cr.move_to(0.02 * H, -0.32 * H)
    cr.line_to(0.02 * H - pull, 0)
    cr.line_to(0.02 * H, 0.32 * H)
    src(cr, (0.95, 0.95, 0.9, 0.9))
    cr.set_line_width(max(1, ow * 0.5))
    cr.stroke()
    if p.charge > 0.2:
        cr.move_to(-pull, 0)
        cr.line_to(0.3 * H, 0)
        src(cr, OUTLINE)
        cr.set_line_width(0.02 * H)
        cr.stroke()
        glow(cr, 0.3 * H, 0, 0.06 * H, L.spell or hexc("#ffd060"), p.charge)
    cr.restore()


# ------------------------------------------------------------------ effects over bodies


def body_fx(cr, s, p, H, colour, at):
    if p.fx is None:
        return
    kind, t = p.fx
    sx, sy = at["shoulder"]
    if kind == "arrow":
        x0 = sx + 0.3 * H + t * 0.9 * H
        cr.move_to(x0 - 0.5 * H, sy)
        cr.line_to(x0, sy)
        src(cr, alpha(hexc("#ffd060"), 0.8 * (1 - t * 0.6)))
        cr.set_line_width(4)
        cr.stroke()
        glow(cr, x0, sy, 0.12 * H, hexc("#ffb040"), 1 - t * 0.5)
    elif kind == "dash":
        for i in range(5):
            y = -0.2 * H - i * 0.15 * H
            x0 = -0.4 * H - i * 9
            cr.move_to(x0, y)
            cr.line_to(x0 - 0.5 * H * (0.5 + t), y)
            src(cr, alpha(light(colour, 0.5), 0.6 * (1 - t * 0.5)))
            cr.set_line_width(2 + (i % 2) * 2)
            cr.stroke()
    elif kind == "ring":
        r = 0.45 * H + 0.15 * H * math.sin(t * math.pi)
        cr.save()
        cr.translate(0, -0.5 * H)
        cr.scale(1, 1.15)
        for i in range(10):
            a = t * 6 + i * 2 * math.pi / 10
            glow(cr, r * math.cos(a), r * math.sin(a), 0.12 * H, colour, 0.8 * math.sin(t * math.pi) + 0.2)
        cr.restore()
    elif kind == "rune":
        rr = 0.5 * H * min(1, t * 2)
        cr.save()
        cr.translate(0.45 * H, -0.5 * H)
        cr.rotate(t * 3)
        cr.arc(0, 0, rr, 0, 2 * math.pi)
        src(cr, alpha(colour, 0.8))
        cr.set_line_width(3)
        cr.stroke()
        star(cr, 0, 0, rr * 0.9, rr * 0.4, 5)
        src(cr, alpha(light(colour, 0.4), 0.6))
        cr.set_line_width(2)
        cr.stroke()
        glow(cr, 0, 0, rr * 0.8, colour, 0.5)
        cr.restore()
    elif kind == "pillar":
        a = math.sin(t * math.pi)
        cr.rectangle(0.25 * H, -s.oy, 0.5 * H, s.oy)
        cr.set_source(vgrad(-s.oy, 0, [(0, alpha(colour, 0)), (0.6, alpha(light(colour, 0.5), 0.7 * a)), (1, alpha(colour, 0.9 * a))]))
        cr.fill()
    elif kind == "ice":
        for i in range(4):
            d = min(1, t * 2 - i * 0.15)
            if d <= 0:
                continue
            x = 0.4 * H + i * 0.3 * H * d
            poly(cr, [(x - 0.07 * H, 0), (x, -0.45 * H * d - i * 4), (x + 0.07 * H, 0)])
            shaded(cr, alpha(hexc("#a8e8ff"), 0.9), -0.45 * H, 0, width=1.5, gloss=0.6)
    elif kind == "bolt":
        rng = s.rng(int(t * 100))
        x, y = sx + 0.1 * H, sy
        pts = [(x, y)]
        for i in range(6):
            x += 0.16 * H
            y += rng.uniform(-0.15, 0.15) * H
            pts.append((x, y))
        poly(cr, pts, close=False)
        src(cr, alpha(hexc("#fff080"), 0.9 * math.sin(t * math.pi) + 0.1))
        cr.set_line_width(4)
        cr.stroke()
        glow(cr, x, y, 0.2 * H, hexc("#fff080"), 0.7)
    elif kind == "line":
        if t > 0.4:
            cr.move_to(-0.3 * H, -0.55 * H)
            cr.line_to(1.0 * H, -0.5 * H)
            src(cr, alpha((1, 1, 1), 1 - (t - 0.4) / 0.6))
            cr.set_line_width(3)
            cr.stroke()
    elif kind == "rocks":
        for i in range(3):
            x = 0.5 * H + i * 0.25 * H
            h = 0.25 * H * math.sin(min(1, t * 1.5) * math.pi) * (1 - i * 0.2)
            poly(cr, [(x - 0.1 * H, 0), (x - 0.04 * H, -h), (x + 0.06 * H, -h * 0.8), (x + 0.1 * H, 0)])
            shaded(cr, hexc("#8a7458"), -h, 0, width=1.5)


# ------------------------------------------------------------------ the characters


def char_look(kind, H):
    if kind == 0:
        return Look(H, scarf=hexc("#c8382c"), spell=hexc("#6cc8ff", 0.9), hilt=(8, -72),
                    top=hexc("#2f4f8f"), trim=hexc("#e0b84a"))
    if kind == 1:
        return Look(H, head="heroine", hair=hexc("#ecdca8"), pony=True, top=hexc("#e8eef0"),
                    trim=hexc("#2aa59a"), bottom=hexc("#2a6c74"), boots=hexc("#dfe4ea"),
                    robe=(hexc("#2aa59a"), "short"), spell=hexc("#8cf0b0", 0.9), hilt=(8, -72),
                    width=0.9, glove=hexc("#2a6c74"))
    return Look(H, head="heroine", hair=hexc("#a0482a"), top=hexc("#3f7a3a"), trim=hexc("#d8b060"),
                bottom=hexc("#5a4030"), boots=hexc("#4a3020"), cape=hexc("#2c5a2a"),
                weapon="bow", spell=hexc("#ffb040", 0.9), width=0.95)


CHAR_ELEMENT = {0: hexc("#7ad0ff"), 1: hexc("#90f0c0"), 2: hexc("#ffc060")}


def character(kind, code_field):
    def draw(cr, s, f):
        code = s.name.split("_")[code_field]
        H = 110.0
        L = char_look(kind, H)
        p = pose_for(code, f, s.frames)
        if kind == 2:
            # the archer draws her bow in every attack
            p.hold = False
            if code.startswith(("a", "c", "s", "air")):
                t = f / max(1, s.frames - 1)
                p.shB, p.elB, p.shF, p.elF = 95, 0, 80, 80
                p.charge = min(1, t * 2) if t < 0.7 else 0
                p.swing = None
                if t >= 0.6:
                    p.fx = ("arrow", (t - 0.6) / 0.4)
        cr.save()
        cr.translate(s.ox, s.oy)
        at = draw_humanoid(cr, L, p, f)
        if kind == 2:
            wisp(cr, at["shoulder"][0] - 0.35 * H, at["shoulder"][1] - 0.3 * H, f, H)
        body_fx(cr, s, p, H, CHAR_ELEMENT[kind], at)
        cr.restore()
    return draw


def shadow(cr, rx):
    ellipse(cr, 0, -2, rx, rx * 0.16)
    src(cr, (0, 0, 0, 0.22))
    cr.fill()


def wisp(cr, x, y, f, H):
    y += math.sin(f * 0.8) * 4
    glow(cr, x, y, 0.16 * H, hexc("#ffb040", 0.8))
    cr.arc(x, y, 0.05 * H, 0, 2 * math.pi)
    flat(cr, hexc("#fff2c0"), width=1.5)


# ------------------------------------------------------------------ weapon layers

# The weapon art ids 0-11 of each character, by look: blade, edge glow.
BLADES = [("#c8ccd8", None), ("#d8dce8", None), ("#c89858", None), ("#e0e4f0", "#ff8040"),
          ("#b8e0f0", "#60d0ff"), ("#e8e0a0", "#fff080"), ("#6a5a8a", "#b070ff"),
          ("#f0e8d0", "#ffe090"), ("#a0b0c0", "#80ffd0"), ("#d07070", "#ff5050"),
          ("#202028", "#ff4080"), ("#ffffff", "#a0f0ff")]


def weapon_layer(cr, s, f):
    # spr_<pc|npc>_<type>_<code>_w_<art>_<layer>: a strip held at hand height.
    m = re.fullmatch(r"spr_(?:pc|npc)_(\d+)_(.+)_w_(\d+)_(\d)", s.name)
    entity, art = int(m.group(1)), int(m.group(3))
    blade, edge = BLADES[art % 100 % len(BLADES)]
    if entity == 1040:
        blade, edge = "#3a2a4a", "#c040ff"
    W, Hh = s.w, s.h
    cy = Hh / 2
    slender = entity == 1
    hilt = 16
    tip = W - 2
    bw = (Hh * 0.42) if slender else (Hh * 0.62)
    if edge is not None:
        cr.save()
        cr.rectangle(hilt, 0, W - hilt, Hh)
        cr.set_source(vgrad(0, Hh, [(0, alpha(hexc(edge), 0)), (0.5, alpha(hexc(edge), 0.55)), (1, alpha(hexc(edge), 0))]))
        cr.fill()
        cr.restore()
    cr.move_to(hilt, cy - bw / 2)
    cr.line_to(tip - 14, cy - bw / 2)
    cr.line_to(tip, cy + (0 if slender else -1))
    cr.line_to(tip - 14, cy + bw / 2)
    cr.line_to(hilt, cy + bw / 2)
    cr.close_path()
    shaded(cr, hexc(blade), cy - bw / 2, cy + bw / 2, width=1.2, gloss=0.6)
    cr.move_to(hilt + 2, cy)
    cr.line_to(tip - 10, cy)
    src(cr, alpha(light(hexc(blade), 0.7), 0.8))
    cr.set_line_width(1)
    cr.stroke()
    # guard and grip
    rrect(cr, hilt - 3, 1, 4, Hh - 2, 1.5)
    flat(cr, hexc("#e0b84a") if art % 2 == 0 else hexc("#c0c4d0"), width=1)
    rrect(cr, 2, cy - 2.5, hilt - 5, 5, 2)
    flat(cr, hexc("#4a2e1c"), width=1)
    # a glint running along the blade
    gx = hilt + (f / max(1, s.frames)) * (tip - hilt)
    glow(cr, gx, cy - 1, 5, (1, 1, 1, 0.8), 0.8)


# ------------------------------------------------------------------ monsters

A1, A2, A3, A4 = "a1", "a2", "a3", "a4"
GOBLIN = hexc("#6f9a3c")
SAND = hexc("#c6a16a")


def humanoid_look(family, H):
    g = dict(head="goblin", skin=GOBLIN, hair=hexc("#3a2a1a"), top=hexc("#7a5a34"), trim=hexc("#b08a4a"),
             bottom=hexc("#5a4428"), boots=hexc("#3a2a1a"), metal=hexc("#b8bcc4"), eyes=hexc("#ffe040"))
    looks = {
        "e_a1_0": dict(g, weapon="club", headsize=1.3, legs=0.8, width=1.2),
        "e_a1_2": dict(g, weapon="sword", shield=hexc("#8a6a3a"), top=hexc("#6a5a4a"), headsize=1.15),
        "e_a1_3": dict(g, weapon="bow", top=hexc("#4a6a2a"), headsize=1.15, spell=hexc("#ffd060")),
        "e_a1_4": dict(g, head="boar", skin=hexc("#8a6048"), hair=hexc("#4a2a1a"), weapon="axe", width=1.25),
        "e_a1_5": dict(g, head="mushroom", skin=hexc("#d8c8a0"), hair=hexc("#c83a30"), top=hexc("#8a7a5a"),
                       width=1.6, legs=0.75, headsize=1.1, weapon="club"),
        "e_a1_7": dict(g, weapon="axe", width=1.6, legs=0.85, headsize=1.0, top=hexc("#6a3a2a"),
                       trim=hexc("#d0a040"), metal=hexc("#d0d4dc"), cape=hexc("#8a2a20")),
        "e_a1_8": dict(g, head="crown", weapon="staff", robe=(hexc("#6a2a5a"), "long"), top=hexc("#7a3a6a"),
                       trim=hexc("#f0c040"), spell=hexc("#ff80ff"), headsize=1.2),
        "e_a2_0": dict(g, head="turban", skin=SAND, hair=hexc("#e8dcc0"), top=hexc("#b05a30"), weapon="scimitar",
                       headsize=1.2),
        "e_a2_4": dict(head="mummy", skin=hexc("#d8ccaa"), top=hexc("#c8bc98"), bottom=hexc("#b8ac88"),
                       boots=hexc("#a89c78"), weapon="spear", eyes=hexc("#60ff90"), width=1.2, trim=hexc("#3aa6a0")),
        "e_a2_6": dict(head="turban", skin=hexc("#b07a50"), hair=hexc("#2a2a3a"), top=hexc("#3a3a6a"),
                       trim=hexc("#f0c040"), weapon="greatsword", cape=hexc("#b03028"), width=1.3),
        "e_a2_7": dict(head="pharaoh", skin=hexc("#a07048"), hair=hexc("#2a5ab0"), top=hexc("#e8d8a0"),
                       trim=hexc("#f0c040"), robe=(hexc("#f0e4c0"), "long"), weapon="staff", spell=hexc("#40e0ff"),
                       width=1.3, cape=hexc("#2a4a9a")),
        "e_a2_8": dict(g, head="turban", skin=SAND, hair=hexc("#e8dcc0"), weapon="bow", top=hexc("#a06a30"),
                       spell=hexc("#ffd060"), headsize=1.15),
        "e_a3_3": dict(head="goblin", skin=hexc("#8a9a8a"), hair="none", top=hexc("#4a4a5a"),
                       bottom=hexc("#3a3a4a"), boots=hexc("#6a7a6a"), hunch=30, legs=0.85, eyes=hexc("#ff4040"),
                       width=1.1),
        "e_a3_4": dict(head="skull", skin=hexc("#e8e2cc"), top=hexc("#5a5a6a"), bottom=hexc("#d8d2bc"),
                       boots=hexc("#7a7a8a"), weapon="sword", shield=hexc("#5a5a6a"), eyes=hexc("#60c0ff"),
                       glove=hexc("#e8e2cc"), width=0.85),
        "e_a3_6": dict(head="helm", metal=hexc("#4a4a5a"), top=hexc("#3a3a4a"), trim=hexc("#a040ff"),
                       bottom=hexc("#2a2a36"), boots=hexc("#1a1a24"), weapon="darksword", cape=hexc("#4a1a5a"),
                       eyes=hexc("#c060ff"), glove=hexc("#4a4a5a"), width=1.3),
        "e_a3_7": dict(head="skull", top=hexc("#3a2a4a"), robe=(hexc("#2a1a3a"), "long"), trim=hexc("#60ff90"),
                       weapon="staff", spell=hexc("#60ff90"), eyes=hexc("#60ff90"), float=True,
                       glove=hexc("#e8e2cc"), width=1.2, cape=hexc("#1a1024")),
        "e_a4_0": dict(head="helm", metal=hexc("#8a8c98"), top=hexc("#8a2a2a"), trim=hexc("#e0b040"),
                       bottom=hexc("#3a3a44"), boots=hexc("#2a2a30"), weapon="spear", shield=hexc("#8a2a2a"),
                       eyes=hexc("#ffd040"), glove=hexc("#6a6c78")),
        "e_a4_1": dict(head="hood", hair=hexc("#8a1a1a"), top=hexc("#6a1a1a"), robe=(hexc("#5a1414"), "long"),
                       trim=hexc("#ff9030"), weapon="staff", spell=hexc("#ff7020"), eyes=hexc("#ffb040")),
        "e_a4_3": dict(head="hood", hair=hexc("#2a1a2a"), top=hexc("#3a2a3a"), robe=(hexc("#2a1a2a"), "long"),
                       trim=hexc("#c03040"), spell=hexc("#ff3050"), eyes=hexc("#ff3050"), width=1.3, weapon="staff"),
        "e_a4_5": dict(head="helm", metal=hexc("#3a3440"), top=hexc("#2a2430"), trim=hexc("#c03040"),
                       bottom=hexc("#1a1620"), boots=hexc("#141018"), weapon="hammer", cape=hexc("#6a1420"),
                       eyes=hexc("#ff3040"), glove=hexc("#3a3440"), width=1.45),
        "e_a4_6": dict(head="helm", metal=hexc("#6a2a2a"), top=hexc("#4a1a1a"), trim=hexc("#f0c040"),
                       bottom=hexc("#2a1414"), boots=hexc("#1a0c0c"), weapon="greatsword", cape=hexc("#1a0c10"),
                       eyes=hexc("#ffd040"), glove=hexc("#6a2a2a"), width=1.45),
        "e_a4_7": dict(head="crown", skin=hexc("#c8b8b0"), top=hexc("#f0e8e0"), robe=(hexc("#e8dcd0"), "long"),
                       trim=hexc("#c03040"), weapon="staff", spell=hexc("#ff4060"), cape=hexc("#8a1020"),
                       width=1.3, float=True),
        "npc_1050": dict(g, weapon="spear", top=hexc("#2a5aa0"), trim=hexc("#e0e0f0"), shield=hexc("#2a5aa0")),
        "npc_1051": dict(g, weapon="bow", top=hexc("#2a5aa0"), trim=hexc("#e0e0f0"), spell=hexc("#80c0ff")),
    }
    return Look(H, **looks[family]) if family in looks else None


def monster_frame(s):
    m = re.fullmatch(r"spr_(e_a\d_\d|npc_\d+)_(\w+)", s.name)
    return m.group(1), m.group(2)


def monster_pose(motion, f, n):
    if motion in ("attack", "attack2"):
        return attack_pose(motion, f, n)
    if motion == "special":
        return skill_pose("s11", f, n)
    return pose_for(motion, f, n)


def monster(mask_h):
    def draw(cr, s, f):
        family, motion = monster_frame(s)
        H = mask_h * 0.95
        L = humanoid_look(family, H)
        p = monster_pose(motion, f, s.frames)
        p.hold = False
        cr.save()
        cr.translate(s.ox, s.oy)
        if L.weapon == "bow" and motion == "attack":
            t = f / max(1, s.frames - 1)
            p.shB, p.elB, p.shF, p.elF = 95, 0, 80, 80
            p.charge = min(1, t * 2) if t < 0.7 else 0
            p.swing = None
        if L.spell is not None and p.swing is not None and L.weapon == "staff":
            p.swing = None
            p.fx = ("rune", f / max(1, s.frames - 1))
        at = draw_humanoid(cr, L, p, f)
        body_fx(cr, s, p, H, L.spell or light(L.trim, 0.3), at)
        cr.restore()
    return draw


# The creatures that are not humanoids, each with its own silhouette.

def phase(s, f, motion):
    t = f / max(1, s.frames)
    return t, math.sin(2 * math.pi * t)


def creature(kind, mask_w, mask_h):
    def draw(cr, s, f):
        family, motion = monster_frame(s)
        t, b = phase(s, f, motion)
        tt = f / max(1, s.frames - 1)
        W, H = mask_w, mask_h
        cr.save()
        cr.translate(s.ox, s.oy)
        lunge = 0.0
        if motion in ("attack", "attack2"):
            lunge = math.sin(min(1, tt * 1.5) * math.pi) * W * 0.35
        hurt = motion == "hurt"
        if hurt:
            cr.translate(-W * 0.08, 0)
            cr.rotate(-0.12)
        CREATURES[kind](cr, s, f, W, H, t, b, motion, lunge, tt)
        if hurt:
            cr.rectangle(-W, -H * 1.5, W * 2, H * 1.6)
            src(cr, (1, 0.3, 0.3, 0.0))
            cr.fill()
        cr.restore()
    return draw


def c_critter(cr, s, f, W, H, t, b, motion, lunge, tt, skin=GOBLIN, hat=hexc("#c84a30")):
    hop = abs(math.sin(math.pi * 2 * t)) * H * 0.25 if motion in ("walk", "rise", "fall") else 0
    y = -H * 0.5 - hop
    ow = 2
    for dx in (-0.2, 0.2):
        limb(cr, [(dx * W, y + H * 0.2), (dx * W + 0.05 * W, -0.02 * H - hop * 0.3)], W * 0.14, dark(skin, 0.2), ow=ow)
    ellipse(cr, lunge * 0.3, y, W * 0.42, H * 0.42 * (1 + 0.04 * b))
    shaded(cr, skin, y - H * 0.4, y + H * 0.4, width=ow)
    ex = lunge * 0.3 + W * 0.18
    poly(cr, [(ex - W * 0.5, y - H * 0.1), (ex - W * 0.95, y - H * 0.55), (ex - W * 0.35, y - H * 0.3)])
    shaded(cr, skin, y - H * 0.5, y, width=ow)
    poly(cr, [(ex - W * 0.35, y - H * 0.38), (ex - W * 0.1, y - H * 1.0), (ex + W * 0.2, y - H * 0.35)])
    shaded(cr, hat, y - H, y - H * 0.3, width=ow)
    ellipse(cr, ex, y - H * 0.08, W * 0.08, H * 0.11)
    flat(cr, hexc("#ffe040"), width=1)
    poly(cr, [(ex + W * 0.14, y), (ex + W * 0.42, y + H * 0.1), (ex + W * 0.14, y + H * 0.16)])
    shaded(cr, dark(skin, 0.1), y, y + H * 0.2, width=ow)
    # a little stick with a feather
    cr.move_to(lunge * 0.3 + W * 0.3, y + H * 0.3)
    cr.line_to(lunge * 0.3 + W * 0.55 + lunge * 0.4, y - H * 0.3)
    src(cr, OUTLINE)
    cr.set_line_width(4)
    cr.stroke_preserve()
    src(cr, hexc("#8a5a32"))
    cr.set_line_width(2)
    cr.stroke()
    glow(cr, lunge * 0.3 + W * 0.55 + lunge * 0.4, y - H * 0.3, W * 0.14, hexc("#80ff60", 0.8), 0.6 + 0.4 * b)


def c_cactus(cr, s, f, W, H, t, b, motion, lunge, tt):
    hop = abs(math.sin(math.pi * 2 * t)) * H * 0.3 if motion == "walk" else 0
    g = hexc("#4a9a4a")
    ow = 2
    x = lunge * 0.4
    rrect(cr, x - W * 0.25, -H * 0.95 - hop, W * 0.5, H * 0.95, W * 0.25)
    shaded(cr, g, -H - hop, -hop, width=ow)
    for side, hy in ((-1, 0.55), (1, 0.4)):
        ax = x + side * W * 0.25
        poly(cr, [(ax, -H * hy - hop), (ax + side * W * 0.28, -H * hy - hop), (ax + side * W * 0.28, -H * (hy + 0.3) - hop)], close=False)
        src(cr, OUTLINE)
        cr.set_line_width(W * 0.2 + 4)
        cr.stroke_preserve()
        src(cr, g)
        cr.set_line_width(W * 0.2)
        cr.stroke()
    for i in range(6):
        yy = -H * (0.15 + i * 0.13) - hop
        cr.move_to(x - W * 0.12, yy)
        cr.line_to(x - W * 0.2, yy - 3)
        cr.move_to(x + W * 0.12, yy + 5)
        cr.line_to(x + W * 0.2, yy + 2)
    src(cr, hexc("#f0f0c0"))
    cr.set_line_width(1.2)
    cr.stroke()
    for ex in (0.02, 0.14):
        cr.arc(x + W * ex, -H * 0.7 - hop, W * 0.05, 0, 2 * math.pi)
        flat(cr, hexc("#1a1a1a"), outline=None)
    cr.arc(x + W * 0.08, -H * 1.0 - hop, W * 0.1, 0, 2 * math.pi)
    flat(cr, hexc("#ff70a0"), width=1.5)


def c_bat(cr, s, f, W, H, t, b, motion, lunge, tt, body=hexc("#6a5a7a"), wing=hexc("#4a3a5a")):
    y = -H * 0.65 + b * H * 0.12
    flap = math.sin(2 * math.pi * t * 2)
    x = lunge * 0.5
    ow = 2
    for side in (-1, 1):
        tipx = x + side * W * 0.95
        tipy = y - H * 0.5 * flap
        poly(cr, [(x + side * W * 0.1, y - H * 0.1), (tipx, tipy), (x + side * W * 0.7, y + H * 0.1 - flap * H * 0.1),
                  (x + side * W * 0.45, y + H * 0.05), (x + side * W * 0.25, y + H * 0.2)])
        shaded(cr, wing, tipy, y + H * 0.2, width=ow)
    ellipse(cr, x, y, W * 0.26, H * 0.34)
    shaded(cr, body, y - H * 0.3, y + H * 0.3, width=ow)
    for ex in (-0.1, 0.12):
        poly(cr, [(x + W * ex - W * 0.08, y - H * 0.2), (x + W * ex, y - H * 0.55), (x + W * ex + W * 0.08, y - H * 0.2)])
        shaded(cr, body, y - H * 0.55, y - H * 0.2, width=ow)
    for ex in (0.02, 0.14):
        glow(cr, x + W * ex, y - H * 0.05, W * 0.07, hexc("#ff4040"), 1)
    poly(cr, [(x + W * 0.04, y + H * 0.12), (x + W * 0.07, y + H * 0.24), (x + W * 0.1, y + H * 0.12)])
    flat(cr, (1, 1, 1, 1), width=1)


def c_slime(cr, s, f, W, H, t, b, motion, lunge, tt, colour=hexc("#50c878")):
    sq = 1 + 0.1 * b
    if motion == "attack":
        sq = 1 + 0.35 * math.sin(tt * math.pi)
    w, h = W * 0.55 / sq ** 0.5, H * 0.8 * sq
    x = lunge * 0.4
    cr.move_to(x - w, 0)
    cr.curve_to(x - w * 1.05, -h * 0.7, x - w * 0.4, -h, x + w * 0.1, -h)
    cr.curve_to(x + w * 0.8, -h, x + w * 1.05, -h * 0.6, x + w, 0)
    cr.close_path()
    cr.set_source(vgrad(-h, 0, [(0, alpha(light(colour, 0.4), 0.92)), (1, alpha(dark(colour, 0.3), 0.92))]))
    cr.fill_preserve()
    src(cr, OUTLINE)
    cr.set_line_width(2)
    cr.stroke()
    ellipse(cr, x - w * 0.35, -h * 0.75, w * 0.22, h * 0.1)
    src(cr, (1, 1, 1, 0.6))
    cr.fill()
    for ex in (0.15, 0.5):
        ellipse(cr, x + w * ex, -h * 0.55, w * 0.1, h * 0.13)
        flat(cr, hexc("#141418"), outline=None)
    cr.arc(x + w * 0.45, -h * 0.3, w * 0.2, 0.1, math.pi - 0.1)
    src(cr, hexc("#141418"))
    cr.set_line_width(2)
    cr.stroke()


def c_skullmage(cr, s, f, W, H, t, b, motion, lunge, tt):
    y = -H * 0.6 + b * H * 0.1
    x = lunge * 0.3
    poly(cr, [(x - W * 0.35, y), (x + W * 0.35, y), (x + W * 0.2, y + H * 0.55), (x, y + H * 0.4), (x - W * 0.2, y + H * 0.58)])
    shaded(cr, hexc("#3a2a5a"), y, y + H * 0.6, width=2)
    cr.arc(x, y - H * 0.1, W * 0.3, 0, 2 * math.pi)
    shaded(cr, hexc("#e8e2cc"), y - H * 0.5, y + H * 0.2, width=2)
    poly(cr, [(x - W * 0.38, y - H * 0.3), (x + W * 0.1, y - H * 1.05), (x + W * 0.38, y - H * 0.3)])
    shaded(cr, hexc("#4a3a7a"), y - H, y - H * 0.3, width=2)
    for ex in (-0.02, 0.16):
        ellipse(cr, x + W * ex, y - H * 0.1, W * 0.07, H * 0.1)
        flat(cr, hexc("#100818"), outline=None)
        glow(cr, x + W * ex, y - H * 0.1, W * 0.09, hexc("#a070ff"), 1)
    glow(cr, x + W * 0.5, y + H * 0.1, W * 0.2, hexc("#a070ff", 0.9), 0.5 + 0.5 * abs(b))


def c_scorpion(cr, s, f, W, H, t, b, motion, lunge, tt, shell=hexc("#b0702a")):
    step = math.sin(2 * math.pi * t * 2) if motion == "walk" else 0
    bodyy = -H * 0.22
    x = lunge * 0.2
    ow = 2
    for i in range(4):
        lx = x - W * 0.3 + i * W * 0.2
        sw = step * (1 if i % 2 else -1) * W * 0.05
        limb(cr, [(lx, bodyy), (lx - W * 0.1 + sw, bodyy + H * 0.05), (lx - W * 0.15 + sw, -2)], W * 0.05, dark(shell, 0.3), ow=ow)
    ellipse(cr, x, bodyy, W * 0.45, H * 0.13)
    shaded(cr, shell, bodyy - H * 0.13, bodyy + H * 0.13, width=ow)
    # the tail curls over the back; it strikes forward in the attack
    strike = math.sin(min(1, tt * 1.4) * math.pi) if motion == "attack" else 0
    # the tail rises from the back and curls over it, the sting ahead
    pts = []
    cx, cy, R = x - W * 0.12, bodyy - H * 0.38, W * 0.34
    for i in range(8):
        u = i / 7
        th = math.pi * (1.0 - u * (1.05 + 0.25 * strike)) + 0.15 * math.sin(b * 0.5)
        pts.append((cx + R * math.cos(th), cy - R * 1.45 * math.sin(th) + (H * 0.3 if i == 0 else 0)))
    limb(cr, pts, W * 0.12, dark(shell, 0.15), ow=ow)
    for i, (px, py) in enumerate(pts):
        cr.arc(px, py, W * (0.11 - i * 0.007), 0, 2 * math.pi)
        shaded(cr, shell, py - 10, py + 10, width=ow)
    tx, ty = pts[-1]
    poly(cr, [(tx, ty - W * 0.05), (tx + W * 0.22, ty + W * 0.1 + strike * H * 0.1), (tx + W * 0.02, ty + W * 0.08)])
    shaded(cr, hexc("#3a2a1a"), ty - 10, ty + 20, width=ow)
    for side in (0, 1):
        cx = x + W * 0.45 + lunge * 0.3
        cy = bodyy - H * 0.02 + side * H * 0.05
        limb(cr, [(x + W * 0.3, bodyy), (cx, cy)], W * 0.06, shell, ow=ow)
        open_ = 0.3 + 0.3 * abs(b)
        poly(cr, [(cx, cy), (cx + W * 0.18, cy - W * 0.12 * open_), (cx + W * 0.06, cy), (cx + W * 0.18, cy + W * 0.08 * open_)])
        shaded(cr, light(shell, 0.1), cy - 10, cy + 10, width=ow)
    for ex in (0.3, 0.36):
        cr.arc(x + W * ex, bodyy - H * 0.1, 2, 0, 2 * math.pi)
        flat(cr, hexc("#100808"), outline=None)


def c_worm(cr, s, f, W, H, t, b, motion, lunge, tt, skin=hexc("#c89a6a")):
    rise = H * (0.95 if motion not in ("rise", "fall", "jump") else 0.8)
    strike = math.sin(min(1, tt * 1.4) * math.pi) if motion == "attack" else 0
    ow = 2
    # the sand mound it rises from
    ellipse(cr, 0, -4, W * 0.6, H * 0.08)
    shaded(cr, hexc("#d8b878"), -H * 0.1, 0, width=ow)
    n = 8
    pts = []
    for i in range(n):
        u = i / (n - 1)
        x = math.sin(u * math.pi * 0.8 + b * 0.5) * W * 0.2 + u * strike * W * 0.6
        y = -u * rise
        pts.append((x, y))
    for i, (x, y) in enumerate(pts):
        r = W * (0.3 - i * 0.015)
        cr.arc(x, y, r, 0, 2 * math.pi)
        shaded(cr, dark(skin, 0.1 if i % 2 else 0), y - r, y + r, width=ow)
    x, y = pts[-1]
    r = W * 0.22
    cr.arc(x + r * 0.3, y, r * 0.9, -0.8, 0.8)
    cr.line_to(x + r * 0.3, y)
    cr.close_path()
    flat(cr, hexc("#601c20"), width=ow)
    for i in range(5):
        a = -0.7 + i * 0.35
        poly(cr, [(x + r * 0.3 + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a)),
                  (x + r * 0.3 + r * 0.6 * math.cos(a + 0.1), y + r * 0.6 * math.sin(a + 0.1)),
                  (x + r * 0.3 + r * 0.9 * math.cos(a + 0.2), y + r * 0.9 * math.sin(a + 0.2))])
        flat(cr, hexc("#f4f0e0"), outline=None)


def c_golem(cr, s, f, W, H, t, b, motion, lunge, tt, rock=hexc("#8a8478")):
    x = lunge * 0.2 + b * 2
    ow = 2
    for i, dx in enumerate((-0.35, -0.1, 0.15, 0.38)):
        lift = abs(math.sin(2 * math.pi * t + i)) * H * 0.1 if motion == "walk" else 0
        rrect(cr, x + dx * W - W * 0.08, -H * 0.35 - lift, W * 0.16, H * 0.35, 4)
        shaded(cr, dark(rock, 0.25), -H * 0.35, 0, width=ow)
    cr.move_to(x - W * 0.5, -H * 0.3)
    cr.curve_to(x - W * 0.5, -H * 1.05, x + W * 0.4, -H * 1.05, x + W * 0.52, -H * 0.4)
    cr.line_to(x + W * 0.45, -H * 0.25)
    cr.close_path()
    shaded(cr, rock, -H, -H * 0.25, width=ow)
    rng = s.rng()
    for i in range(6):
        cx, cy = x + rng.uniform(-0.35, 0.35) * W, -H * rng.uniform(0.45, 0.85)
        cr.move_to(cx, cy)
        cr.line_to(cx + rng.uniform(-8, 8), cy + rng.uniform(4, 10))
    src(cr, dark(rock, 0.45))
    cr.set_line_width(1.5)
    cr.stroke()
    for ex in (0.3, 0.4):
        glow(cr, x + W * ex, -H * 0.6, W * 0.05, hexc("#60e0ff"), 1)
    rng2 = s.rng(1)
    for i in range(4):
        cr.arc(x + rng2.uniform(-0.3, 0.2) * W, -H * rng2.uniform(0.7, 0.9), W * 0.04, 0, 2 * math.pi)
        flat(cr, hexc("#6a9a4a"), outline=None)


def c_hound(cr, s, f, W, H, t, b, motion, lunge, tt, metal=hexc("#7a7e8a")):
    run = math.sin(2 * math.pi * t * (2 if motion == "walk" else 1))
    x = lunge * 0.3
    ow = 2
    by = -H * 0.55
    for i, lx in enumerate((-0.3, -0.18, 0.22, 0.34)):
        sw = run * (1 if i % 2 else -1) * W * 0.08
        limb(cr, [(x + lx * W, by + H * 0.1), (x + lx * W + sw, by + H * 0.35), (x + lx * W + sw * 1.4, -2)], W * 0.07, dark(metal, 0.3 if i % 2 else 0.1), ow=ow)
    rrect(cr, x - W * 0.42, by - H * 0.2, W * 0.84, H * 0.4, H * 0.18)
    shaded(cr, metal, by - H * 0.2, by + H * 0.2, width=ow, gloss=0.45)
    for i in range(3):
        cr.move_to(x - W * 0.25 + i * W * 0.15, by - H * 0.2)
        cr.line_to(x - W * 0.25 + i * W * 0.15, by + H * 0.2)
    src(cr, dark(metal, 0.4))
    cr.set_line_width(1.5)
    cr.stroke()
    hx, hy = x + W * 0.48, by - H * 0.25
    poly(cr, [(hx - W * 0.12, hy - H * 0.2), (hx + W * 0.2, hy - H * 0.05), (hx + W * 0.22, hy + H * 0.12),
              (hx - W * 0.05, hy + H * 0.22), (hx - W * 0.15, hy + H * 0.1)])
    shaded(cr, light(metal, 0.1), hy - H * 0.2, hy + H * 0.2, width=ow, gloss=0.5)
    poly(cr, [(hx - W * 0.1, hy - H * 0.15), (hx - W * 0.14, hy - H * 0.45), (hx + W * 0.02, hy - H * 0.16)])
    shaded(cr, metal, hy - H * 0.4, hy, width=ow)
    glow(cr, hx + W * 0.06, hy - H * 0.03, W * 0.06, hexc("#ff3030"), 1)
    cr.move_to(x - W * 0.42, by - H * 0.1)
    cr.line_to(x - W * 0.6, by - H * 0.3 + run * 3)
    src(cr, OUTLINE)
    cr.set_line_width(5)
    cr.stroke_preserve()
    src(cr, metal)
    cr.set_line_width(3)
    cr.stroke()


def c_turret(cr, s, f, W, H, t, b, motion, lunge, tt, metal=hexc("#8a6a4a")):
    ow = 2
    spin = f * 0.6
    x = 0
    rrect(cr, x - W * 0.45, -H * 0.25, W * 0.9, H * 0.25, 6)
    shaded(cr, dark(metal, 0.2), -H * 0.25, 0, width=ow)
    for i in range(4):
        cr.arc(x - W * 0.33 + i * W * 0.22, -H * 0.1, H * 0.07, 0, 2 * math.pi)
        flat(cr, hexc("#3a3a40"), width=1.5)
    rrect(cr, x - W * 0.3, -H * 0.75, W * 0.6, H * 0.5, 10)
    shaded(cr, metal, -H * 0.75, -H * 0.25, width=ow, gloss=0.45)
    glow(cr, x + W * 0.1, -H * 0.58, W * 0.07, hexc("#ff5020"), 0.8 + 0.2 * b)
    # the drill, turning
    dx, dy = x + W * 0.28, -H * 0.5
    poly(cr, [(dx, dy - H * 0.15), (dx + W * 0.45, dy), (dx, dy + H * 0.15)])
    shaded(cr, hexc("#c8ccd8"), dy - H * 0.15, dy + H * 0.15, width=ow, gloss=0.6)
    cr.save()
    poly(cr, [(dx, dy - H * 0.15), (dx + W * 0.45, dy), (dx, dy + H * 0.15)])
    cr.clip()
    for i in range(6):
        xx = dx + ((i * 0.08 + spin * 0.05) % 0.5) * W
        cr.move_to(xx, dy - H * 0.16)
        cr.line_to(xx + W * 0.06, dy + H * 0.16)
    src(cr, dark(hexc("#c8ccd8"), 0.4))
    cr.set_line_width(2)
    cr.stroke()
    cr.restore()


def c_gem(cr, s, f, W, H, t, b, motion, lunge, tt):
    ow = 2
    rrect(cr, -W * 0.5, -H * 0.2, W, H * 0.2, 6)
    shaded(cr, hexc("#8a8a9a"), -H * 0.2, 0, width=ow)
    y = -H * 0.62 + b * 4
    glow(cr, 0, y, W * 0.9, hexc("#60b0ff", 0.5))
    poly(cr, [(0, y - H * 0.42), (W * 0.3, y - H * 0.1), (W * 0.2, y + H * 0.3), (0, y + H * 0.38), (-W * 0.2, y + H * 0.3), (-W * 0.3, y - H * 0.1)])
    shaded(cr, hexc("#50a0f0"), y - H * 0.42, y + H * 0.38, width=ow, gloss=0.6)
    poly(cr, [(0, y - H * 0.42), (W * 0.08, y), (0, y + H * 0.38), (-W * 0.1, y)])
    src(cr, (1, 1, 1, 0.35))
    cr.fill()


CREATURES = {
    "critter": c_critter, "cactus": c_cactus, "bat": c_bat, "slime": c_slime, "skullmage": c_skullmage,
    "scorpion": c_scorpion, "worm": c_worm, "golem": c_golem, "hound": c_hound, "turret": c_turret,
    "gem": c_gem,
    "bigbat": lambda cr, s, f, W, H, t, b, m, l, tt: c_bat(cr, s, f, W, H, t, b, m, l, tt, hexc("#4a4060"), hexc("#2a2440")),
    "sandbat": lambda cr, s, f, W, H, t, b, m, l, tt: c_bat(cr, s, f, W, H, t, b, m, l, tt, hexc("#a08060"), hexc("#7a5a40")),
    "dslime": lambda cr, s, f, W, H, t, b, m, l, tt: c_slime(cr, s, f, W, H, t, b, m, l, tt, hexc("#7a60c0")),
}


def crate(cr, s, f):
    w, h = s.w, s.h
    ow = 2
    if s.name == "spr_treasure_box":
        rrect(cr, 4, h * 0.35, w - 8, h * 0.62, 4)
        shaded(cr, hexc("#8a4a24"), h * 0.35, h, width=ow)
        cr.move_to(4, h * 0.45)
        cr.curve_to(4, h * 0.05, w - 4, h * 0.05, w - 4, h * 0.45)
        cr.close_path()
        shaded(cr, hexc("#9a5a2a"), h * 0.1, h * 0.45, width=ow)
        for x in (w * 0.25, w * 0.75):
            cr.rectangle(x - 4, h * 0.12, 8, h * 0.85)
            flat(cr, hexc("#e0b040"), width=1.5)
        rrect(cr, w / 2 - 7, h * 0.38, 14, 16, 3)
        flat(cr, hexc("#f0d060"), width=1.5)
        return
    rrect(cr, 3, 3, w - 6, h - 5, 3)
    shaded(cr, hexc("#b07a40"), 0, h, width=ow)
    for i in range(1, 4):
        cr.move_to(6, 3 + i * (h - 5) / 4)
        cr.line_to(w - 6, 3 + i * (h - 5) / 4)
    src(cr, dark(hexc("#b07a40"), 0.35))
    cr.set_line_width(1.2)
    cr.stroke()
    cr.move_to(8, 8)
    cr.line_to(w - 8, h - 8)
    cr.move_to(w - 8, 8)
    cr.line_to(8, h - 8)
    src(cr, OUTLINE)
    cr.set_line_width(7)
    cr.stroke_preserve()
    src(cr, hexc("#8a5a2c"))
    cr.set_line_width(4)
    cr.stroke()
    rrect(cr, 3, 3, w - 6, h - 5, 3)
    src(cr, OUTLINE)
    cr.set_line_width(2)
    cr.stroke()


# The monster families: a humanoid look (by family) or a creature, with its
# collision mask's size.
FAMILIES = {
    "e_a1_0": ("h", 80, 84), "e_a1_2": ("h", 64, 100), "e_a1_3": ("h", 64, 100), "e_a1_4": ("h", 64, 100),
    "e_a1_5": ("h", 84, 104), "e_a1_6": ("critter", 56, 48), "e_a1_7": ("h", 120, 150), "e_a1_8": ("h", 64, 100),
    "e_a2_0": ("h", 64, 100), "e_a2_1": ("scorpion", 84, 104), "e_a2_2": ("worm", 84, 104),
    "e_a2_3": ("cactus", 56, 48), "e_a2_4": ("h", 96, 120), "e_a2_5": ("sandbat", 56, 48),
    "e_a2_6": ("h", 84, 104), "e_a2_7": ("h", 140, 170), "e_a2_8": ("h", 64, 100),
    "e_a3_0": ("bigbat", 80, 84), "e_a3_1": ("skullmage", 56, 48), "e_a3_2": ("dslime", 80, 84),
    "e_a3_3": ("h", 80, 84), "e_a3_4": ("h", 80, 112), "e_a3_5": ("golem", 110, 64), "e_a3_6": ("h", 120, 150),
    "e_a3_7": ("h", 90, 130), "e_a4_0": ("h", 72, 108), "e_a4_1": ("h", 72, 108), "e_a4_2": ("turret", 90, 96),
    "e_a4_3": ("h", 104, 124), "e_a4_4": ("hound", 60, 52), "e_a4_5": ("h", 112, 144), "e_a4_6": ("h", 130, 164),
    "e_a4_7": ("h", 150, 200), "npc_1050": ("h", 64, 100), "npc_1051": ("h", 64, 100), "npc_1052": ("gem", 90, 130),
}


def family_drawer(cr, s, f):
    fam = re.fullmatch(r"spr_(e_a\d_\d|npc_\d+)_\w+", s.name).group(1)
    kind, w, h = FAMILIES[fam]
    if kind == "h":
        return monster(h)(cr, s, f)
    return creature(kind, w, h)(cr, s, f)


FAMILY_RE = "|".join(FAMILIES)

DRAWERS = [
    (r"mask_.*|all_blank_spr|b_s_attack(_r)?_spr", nothing),
    (r"pc_0_[a-z0-9]+_spr", character(0, 2)),
    (r"spr_pc_1_[a-z0-9]+", character(1, 3)),
    (r"spr_pc_2_[a-z0-9]+", character(2, 3)),
    (r"spr_(pc|npc)_\d+_.+_w_\d+_\d", weapon_layer),
    (r"spr_(" + FAMILY_RE + r")_[a-z0-9]+", family_drawer),
    (r"spr_crate|spr_treasure_box", crate),
]
