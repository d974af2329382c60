#!/usr/bin/env python3
"""Writes the level files of the stage rooms (assets/levels/<room name>.json).

    python3 tools/levels/generate_levels.py           # write every file
    python3 tools/levels/generate_levels.py --check   # exit 1 when a file is not what it would write

Every room draws from a generator seeded by its room number alone, so the same
script always writes the same files; the files are committed and the game only
reads them. The game's level linter (game/stage/level_lint.h, run by the
levels tests) checks what this writes.

A story map is a row of regions from left to right. The player starts in the
first one, where the first wave already stands; every later region lies
behind a gate of its first wave, darkened by a veil until the gate is passed,
and may hold a second wave that comes once the first is beaten. Waves start
with a few monsters and send reinforcements as the player kills. Maps 0 and 1
end at the exit portal, map 2 with a boss wave. The number of regions, waves,
monsters, captains and dispensers grows through each act and from act to act;
the monsters' own strength follows the stage level the game derives.

Each room's tile layer draws its ground, walls and platforms from its act's
tileset (stg_tiles_act1 ..), exactly over the blocks it places.
"""

import json
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "levels"

ROOM_H = 720
FLOOR = 640  # top of the ground of a region at its usual height
BLOCK = "block_0"
PLATFORM = "block_jt_0"
PLATFORM_H = 16
# The tileset's cell, and the depth of the tile layer: behind every instance.
TILE = 64
TILE_DEPTH = 1000000
GATE_W = 64
LEFT_GATE = "stg_gate_left"
# How far above its floor a spawn point stands: the actor settles down onto it.
SPAWN_LIFT = 64

# The monsters of each act, easiest first; the swarm kinds fill dispensers.
ACTS = {
    1: {
        "monsters": [1000, 1002, 1006, 1003, 1005, 1004],
        "swarm": [1006, 1000],
        "captain": 1007,
        "boss": 1008,
        "backgrounds": [("back_0_bg", 0), ("bg_act1_tile_0", 240)],
        "tileset": "stg_tiles_act1",
    },
    2: {
        "monsters": [1010, 1013, 1018, 1015, 1011, 1012, 1014],
        "swarm": [1013, 1015],
        "captain": 1016,
        "boss": 1017,
        "backgrounds": [("bg_act2_back0", 0), ("bg_act2_tile_0", 240)],
        "tileset": "stg_tiles_act2",
    },
    3: {
        "monsters": [1020, 1021, 1023, 1025, 1022, 1024],
        "swarm": [1021, 1025],
        "captain": 1026,
        "boss": 1027,
        "backgrounds": [("bg_act3_back1", 0), ("bg_act3_tile_0", 240)],
        "tileset": "stg_tiles_act3",
    },
    4: {
        "monsters": [1030, 1034, 1031, 1032, 1033, 1035],
        "swarm": [1034],
        "captain": 1036,
        "boss": 1037,
        "backgrounds": [("bg_act4_bg0", 0), ("bg_act4_bg1", 120), ("bg_act4_tile0", 240)],
        "tileset": "stg_tiles_act4",
    },
}
# This boss stands where it is placed; it goes to the far end of its arena.
STANDING_BOSSES = {1027}
# Monsters that never move and fire along the floor without end (act 4's
# drill turret: a drill every half second that flies 1000 px): one a map at
# most. With one a wave, every region of act 4 from its second stage on was a
# wall of drills that the sweep's characters died in at their stage's level.
TURRETS = {1032}

# The exit portal of maps 0 and 1 (the map clear shows it); it stands on the
# floor, where the feet of whoever stands on it meet its box.
PORTAL = "entity_warp_point"
# The story's monsters drop this many times the gold the game gives a
# monster of their level from the story's third stage on (twice that in the
# second stage): the shop's equipment (about 100 gold an item level), a health
# potion (25 + 15 a level) and a revive (250 + 75 a level) outrun the plain
# drops of a stage within act 1. The first stage keeps the plain drops.
GOLD_PER = 8


def gold_per(act, stage):
    n = 6 * (act - 1) + stage
    return min(GOLD_PER, n)


EXP_PER = 2


def exp_per(act, stage):
    return 1 if act == 1 and stage == 1 else EXP_PER
NO_DROPS = 62  # no experience, gold, item, orb or buff pick-up


def story_room(act, stage, map_):
    return 13 + 18 * (act - 1) + 3 * (stage - 1) + map_


class Room:
    def __init__(self, number, name, width, act):
        self.number = number
        self.name = name
        self.width = width
        self.backgrounds = act["backgrounds"]
        self.tileset = act["tileset"]
        self.instances = []

    def add(self, type_, x, y, id_=None, w=None, h=None, xscale=None, yscale=None, **fields):
        inst = {}
        if id_ is not None:
            inst["id"] = id_
        inst["type"] = type_
        inst["x"] = x
        inst["y"] = y
        if xscale is not None:
            inst["xscale"] = xscale
        if yscale is not None:
            inst["yscale"] = yscale
        if w is not None:
            inst["w"] = w
        if h is not None:
            inst["h"] = h
        if fields:
            inst["fields"] = fields
        self.instances.append(inst)
        return inst

    # Geometry: a solid from `top` down to the room's bottom, so nothing
    # standing above it can fall out of the room.
    def ground(self, x0, x1, top):
        self.add(BLOCK, x0, top, w=x1 - x0, h=ROOM_H - top)

    def wall(self, x0, width, top, bottom):
        self.add(BLOCK, x0, top, w=width, h=bottom - top)

    def platform(self, x0, width, top):
        self.add(PLATFORM, x0, top, w=width, h=PLATFORM_H)

    # A gate across the whole height above the lower of the floors at its
    # sides, with its door glow and the veil over what lies behind it.
    # The view stops 96 px past the gate while its wave is current or next:
    # the left-hand gate holds that distance of itself, the plain one is told.
    def gate(self, x, wave, bottom, id_=None, veil_id=None, kind="parent_wave_gate"):
        fields = {"wave": wave, "gate_view_hold": 1}
        if kind == "parent_wave_gate":
            fields["gate_view_hold_dir"] = 96
        self.add(kind, x, bottom // 2, id_=id_, w=GATE_W, h=bottom, **fields)
        self.add("eff_stage_door_obj", x, bottom - 128)
        self.add("stg_gate_veil_right", x + GATE_W // 2, 0, id_=veil_id, wave=wave)

    # The tile layer that draws the ground, walls and platforms exactly where
    # their blocks are, from the act's tileset of 64 px cells: row 0 the
    # ground's top (its open left end, two middles, its open right end), row 1
    # the ground below, row 2 a platform's left, middle and right and a wall's
    # cap, row 3 wall faces. A cell is cut to what is left of its block.
    def tiles(self):
        solids = [i for i in self.instances if i["type"] in (BLOCK, PLATFORM)]
        out = []
        for b in solids:
            x0, y0, w, h = b["x"], b["y"], b["w"], b["h"]
            x1, y1 = x0 + w, y0 + h
            ground = b["type"] == BLOCK and y1 == ROOM_H and w >= 2 * TILE
            if b["type"] == BLOCK and ground:

                def touching(x):
                    return any(o is not b and o["type"] == BLOCK and o["y"] <= y0
                               and o["x"] <= x <= o["x"] + o["w"] and o["w"] >= 2 * TILE for o in solids)

                open_left, open_right = not touching(x0), not touching(x1)
            for cy in range(y0, y1, TILE):
                ph = min(TILE, y1 - cy)
                for cx in range(x0, x1, TILE):
                    pw = min(TILE, x1 - cx)
                    last = cx + TILE >= x1
                    if b["type"] == PLATFORM:
                        col = 0 if cx == x0 else 2 if last else 1
                        row = 2
                    elif ground:
                        row = 0 if cy == y0 else 1
                        col = 0 if cx == x0 and open_left else 3 if last and open_right else 1 + (cx // TILE + row) % 2
                    else:
                        row, col = (2, 3) if cy == y0 and y0 > 0 else (3, (cy // TILE) % 2)
                    left = col * TILE + (TILE - pw if col == 3 and row < 2 or col == 2 and row == 2 else 0)
                    out.append([cx, cy, left, row * TILE, pw, ph])
        return out

    def text(self):
        lines = ["{"]
        lines.append(f'  "room": {self.number},')
        lines.append(f'  "name": "{self.name}",')
        lines.append(f'  "width": {self.width},')
        lines.append(f'  "height": {ROOM_H},')
        lines.append('  "backgrounds": [')
        bgs = [
            json.dumps({"layer": i, "image": image, "x": 0, "y": y, "htiled": True})
            for i, (image, y) in enumerate(self.backgrounds)
        ]
        lines.append(",\n".join("    " + b for b in bgs))
        lines.append("  ],")
        lines.append('  "tiles": [')
        lines.append(f'    {{"depth": {TILE_DEPTH}, "image": "{self.tileset}", "tiles": [')
        lines.append(",\n".join("      " + json.dumps(t) for t in self.tiles()))
        lines.append("    ]}")
        lines.append("  ],")
        lines.append('  "instances": [')
        lines.append(",\n".join("    " + json.dumps(i) for i in self.instances))
        lines.append("  ]")
        lines.append("}")
        return "\n".join(lines) + "\n"


def controllers(room, controller):
    room.add("sys_game", 0, 0)
    room.add(controller, 0, 0)


def edges(room):
    # Walls at both ends keep everyone inside the room.
    room.wall(0, 16, 0, ROOM_H)
    room.wall(room.width - 16, 16, 0, ROOM_H)


# ---------------------------------------------------------------- story maps


class Wave:
    def __init__(self, number, region):
        self.number = number
        self.region = region
        self.points = []  # (type, x, fields)


def pick_floor(rng, previous):
    return max(576, min(656, previous + rng.choice((-32, 0, 0, 32))))


def story_map(act, stage, map_):
    number = story_room(act, stage, map_)
    rng = random.Random(number * 7919 + 40)
    roster = ACTS[act]
    a = act - 1
    # Progress through the act, 0 at its first map and 1 at its last.
    u = ((stage - 1) * 3 + map_) / 17
    boss_map = map_ == 2

    regions = 2 + (u >= 0.3) + (u >= 0.65)
    if boss_map:
        regions = max(regions, 3)
    kinds = roster["monsters"][: 2 + min(len(roster["monsters"]) - 2, stage)]

    # Region extents and floors.
    spans = []
    x = 0
    floor = FLOOR
    for r in range(regions):
        width = (1500 if r == 0 else 1100) + rng.randrange(0, 5) * 64 + 32 * a
        if boss_map and r == regions - 1:
            width = 1500 + 64 * a
        if r > 0:
            floor = pick_floor(rng, floor)
        spans.append((x, x + width, floor))
        x += width
    width = x

    room = Room(number, f"act_{act}_{stage}_{map_}_room", width, roster)
    controllers(room, "sys_stage_maneger")

    # Ground, end walls and a few platforms to fight from.
    for x0, x1, top in spans:
        room.ground(x0, x1, top)
    edges(room)
    for r, (x0, x1, top) in enumerate(spans):
        for _ in range(rng.randint(1, 2)):
            pw = 128 + 32 * rng.randrange(0, 6)
            px = x0 + 256 + 32 * rng.randrange(0, max(1, (x1 - x0 - 512 - pw) // 32))
            room.platform(px, pw, top - 112 - 96 * rng.randrange(0, 2))

    room.add("player_create_obj", 160, FLOOR - SPAWN_LIFT)

    # The waves of each region: the first region's first wave is there from
    # the start; every other region opens with the wave of its gate. Later
    # maps add second waves, to the far regions first; a boss arena holds the
    # escort wave and then the boss's.
    per_region = [1] * regions
    extra = round(u * (regions - 1) + 0.35 * a)
    if boss_map:
        per_region[-1] = 2
    for r in list(range(regions - 1, 0, -1)) + [0]:
        if extra > 0 and per_region[r] == 1:
            per_region[r] = 2
            extra -= 1
    waves = []
    for r in range(regions):
        for _ in range(per_region[r]):
            waves.append(Wave(len(waves) + 1, r))

    # The map's monsters rise with the act and through it; each wave has a
    # little more than the one before.
    budget = 10 + 6 * a + (36 + 4 * a) * u
    weights = [1 + 0.6 * i / max(1, len(waves) - 1) for i in range(len(waves))]
    for i, w in enumerate(waves):
        x0, x1, top = spans[w.region]
        last = i == len(waves) - 1
        total = max(3, round(budget * weights[i] / sum(weights)))
        first = min(total, 2 + rng.randint(0, 2) + a // 2)
        lo = x0 + (720 if w.region == 0 else 320)
        hi = x1 - 160

        taken = []

        # A kind for the next point: a second turret in the map is drawn
        # again among the others.
        def kind():
            k = rng.choice(kinds)
            if k in TURRETS and any(t in TURRETS for v in waves for t, _, _ in v.points):
                k = rng.choice([m for m in kinds if m not in TURRETS])
            return k

        # A place along the floor, apart from the wave's others where it can.
        def spot(left, right):
            for _ in range(12):
                x = left + 16 * rng.randrange(0, max(1, (right - left) // 16))
                if all(abs(x - t) >= 48 for t in taken):
                    break
            taken.append(x)
            return x

        already_there = w.number == 1
        for k in range(first):
            fields = {} if already_there else {"time": 1 + 20 * k}
            w.points.append((kind(), spot(lo, hi), fields))
        rest = total - first
        groups = [rest - rest // 2, rest // 2] if rest > 2 else [rest]
        released = first
        for g, size in enumerate(groups):
            threshold = max(1, released - 1 - g)
            for k in range(size):
                # Reinforcements come from the far side, now and then from behind.
                side = rng.random()
                if side < 0.25 and w.region > 0:
                    px = spot(x0 + 96, x0 + 320)
                else:
                    px = spot(max(lo, hi - 480), hi)
                fields = {"kill_spawn": threshold, "time": 30 + 25 * k}
                w.points.append((kind(), px, fields))
            released += size
        if boss_map:
            captain = i == len(waves) - 2 and (stage >= 3 or a >= 1)
        else:
            captain = last and (stage >= 2 or a >= 1)
        if captain:
            w.points.append(
                (roster["captain"], spot(hi - 320, hi), {"kill_spawn": max(1, first - 1), "time": 60})
            )
        if boss_map and last:
            boss = roster["boss"] if stage == 6 else roster["captain"]
            bx = hi - 64 if boss in STANDING_BOSSES else spot(hi - 400, hi - 160)
            w.points.append(
                (boss, bx, {"time": 90, "is_boss": 2 if stage == 6 else 1, "champ_fix": -1})
            )

    # A dispenser keeps swarms coming in one of the middle regions.
    dispenser_wave = None
    if regions >= 3 and (u >= 0.35 or a >= 1) and rng.random() < 0.45 + 0.15 * a:
        candidates = [w for w in waves if 0 < w.region < regions - 1]
        if candidates:
            dispenser_wave = rng.choice(candidates)

    # Gates between the regions.
    gate_of = {}
    for w in waves:
        if w.region > 0 and w.region not in gate_of:
            gate_of[w.region] = w.number

    for w in waves:
        x0, x1, top = spans[w.region]
        if w.region in gate_of and gate_of[w.region] == w.number:
            left_floor = spans[w.region - 1][2]
            room.gate(x0, w.number, max(left_floor, top))
        for type_, px, fields in w.points:
            fields = dict(fields)
            if w.number != 1:
                fields = {"wave": w.number, **fields}
            if gold_per(act, stage) != 1:
                fields["gold_per"] = gold_per(act, stage)
            if exp_per(act, stage) != 1:
                fields["exp_per"] = exp_per(act, stage)
            room.add(f"enemy_{type_}_create_obj", px, top - SPAWN_LIFT, **fields)
        if w is dispenser_wave:
            swarm = roster["swarm"]
            ids = [swarm[k % len(swarm)] for k in range(5)]
            area_w = 512
            ax = x0 + (x1 - x0 - area_w) // 2
            room.add(
                "entity_dispenser",
                ax,
                top - 192,
                w=area_w,
                h=96,
                wave=w.number,
                time=120,
                life=420 + 60 * a,
                delay=90,
                amount=2,
                max_count=2 + a,
                d_spawn_id=ids + [ids[0], ids[0]],
            )

    # Half the maps hide a bounty crate somewhere along the way.
    if rng.random() < 0.5:
        r = rng.randrange(0, regions)
        x0, x1, top = spans[r]
        room.add("npc_bounty_crate_obj", x0 + 400 + 32 * rng.randrange(0, 10), top - 32)

    # The later acts' grounds carry conveyor strips now and then; a strip
    # reaches 8 px into whoever stands on it.
    if a >= 2 and rng.random() < 0.5:
        r = rng.randrange(1, regions)
        x0, x1, top = spans[r]
        strip = 256 + 64 * rng.randrange(0, 3)
        room.add(
            "b_trap_mtile",
            x0 + 256 + 32 * rng.randrange(0, max(1, (x1 - x0 - 512 - strip) // 32)),
            top - 8,
            w=strip,
            h=16,
            m_direction=rng.choice((1, -1)),
        )

    if not boss_map:
        x0, x1, top = spans[-1]
        room.add(PORTAL, x1 - 240, top)
    return room


# ---------------------------------------------------------------- mode rooms


def defence_room():
    width = 2432
    room = Room(85, "act_1_def_room", width, ACTS[1])
    controllers(room, "sys_mode_defence")
    room.ground(0, width, FLOOR)
    edges(room)
    room.platform(448, 256, FLOOR - 128)
    room.platform(1728, 256, FLOOR - 128)
    room.platform(1088, 256, FLOOR - 240)
    room.add("player_create_obj", 1056, FLOOR - SPAWN_LIFT, spawn_time=0)
    # Monsters come from both ends; the bosses from the far right.
    room.add("entity_spawn_point", 160, FLOOR - SPAWN_LIFT)
    room.add("entity_spawn_point", width - 160, FLOOR - SPAWN_LIFT)
    room.add("entity_spawn_point", width - 320, FLOOR - SPAWN_LIFT, boss_spawn=1)
    return room


def survival_room():
    width = 2560
    room = Room(86, "act_2_suv_room", width, ACTS[2])
    controllers(room, "sys_mode_survival")
    room.ground(0, width, FLOOR)
    # No end walls: monsters drop in at the room's very ends when the view
    # reaches them, and the room's own edges keep everyone inside.
    for px in (384, 1152, 1920):
        room.platform(px, 256, FLOOR - 128)
    room.add("player_create_obj", width // 2, FLOOR - SPAWN_LIFT, spawn_time=0)
    return room


# ------------------------------------------------------------ tutorial rooms


def tutorial_0_room():
    """Movement: one stretch of ground per hint, each behind a gate."""
    stretches = [
        ("walk", 1200),
        ("run", 1600),
        ("jump", 1000),
        ("get past", 1200),
        ("long jump", 1200),
        ("log bridge", 1200),
        ("way out", 800),
    ]
    width = sum(w for _, w in stretches)
    room = Room(87, "tutorial_0_room", width, ACTS[1])
    controllers(room, "sys_stage_maneger")
    room.add("sys_tuto_maneger", 0, 0)
    x = 0
    gates = []
    for i, (kind, w) in enumerate(stretches):
        x0, x1 = x, x + w
        x = x1
        if kind == "jump":
            # A ledge to jump up onto.
            room.ground(x0, x0 + 400, FLOOR)
            room.ground(x0 + 400, x1, FLOOR - 64)
        elif kind == "get past":
            room.ground(x0, x1, FLOOR - 64)
            for bx in (x0 + 320, x0 + 640, x0 + 900):
                room.wall(bx, 32, FLOOR - 128, FLOOR - 64)
        elif kind == "long jump":
            # A wide trench with a floor of its own: a short jump lands in it,
            # and a jump gets out again.
            room.ground(x0, x0 + 400, FLOOR - 64)
            room.ground(x0 + 400, x0 + 720, FLOOR + 32)
            room.ground(x0 + 720, x1, FLOOR - 64)
        elif kind == "log bridge":
            room.ground(x0, x0 + 240, FLOOR - 64)
            room.ground(x0 + 240, x0 + 960, FLOOR + 32)
            room.platform(x0 + 240, 720, FLOOR - 64)
            room.ground(x0 + 960, x1, FLOOR - 64)
        else:
            room.ground(x0, x1, FLOOR if i < 2 else FLOOR - 64)
        if i > 0:
            gates.append((x0, i, FLOOR if i <= 2 else FLOOR - 64))
    edges(room)
    room.add("player_create_obj", 160, FLOOR - SPAWN_LIFT)
    # Gates 1 to 6: passing the sixth ends the room at wave 6, the clear.
    for gx, wave, bottom in gates:
        room.gate(gx, wave, bottom)
    room.add(PORTAL, width - 240, FLOOR - 64)
    return room


def tutorial_1_room():
    """Combat: one monster per hint, then two and a boss; the numbered
    instances are the ones the tutorial's table speaks of."""
    width = 4800
    room = Room(88, "tutorial_1_room", width, ACTS[1])
    controllers(room, "sys_stage_maneger")
    room.add("sys_tuto_maneger", 0, 0)
    room.ground(0, width, FLOOR)
    edges(room)
    for px in (1700, 2900, 3900):
        room.platform(px, 256, FLOOR - 128)
    room.add("player_create_obj", 160, FLOOR - SPAWN_LIFT)
    presented = {"time": 300, "is_not_drop": NO_DROPS, "champ_fix": -1, "is_camera_zoom": 1}
    plain = {"time": 300, "is_not_drop": NO_DROPS, "champ_fix": -1}
    room.add("enemy_1000_create_obj", 900, FLOOR - SPAWN_LIFT, id_="4008", wave=0, **presented)
    room.gate(1200, 1, FLOOR, id_="4007", veil_id="4001", kind=LEFT_GATE)
    room.add("enemy_1002_create_obj", 2000, FLOOR - SPAWN_LIFT, id_="4004", wave=1, **presented)
    room.gate(2400, 2, FLOOR, id_="4000", veil_id="4006", kind=LEFT_GATE)
    room.add("enemy_1004_create_obj", 3200, FLOOR - SPAWN_LIFT, id_="4005", wave=2, **presented)
    room.gate(3600, 3, FLOOR, id_="3999", veil_id="4011", kind=LEFT_GATE)
    room.add("enemy_1002_create_obj", 4200, FLOOR - SPAWN_LIFT, id_="4002", wave=3, **plain)
    room.add("enemy_1003_create_obj", 4400, FLOOR - SPAWN_LIFT, id_="4009", wave=3, **plain)
    room.add(
        "enemy_1007_create_obj",
        4500,
        FLOOR - SPAWN_LIFT,
        id_="4003",
        xscale=1.25,
        yscale=1.25,
        wave=3,
        time=600,
        is_not_drop=NO_DROPS,
        champ_fix=-1,
        is_boss=1,
    )
    return room


def all_rooms():
    rooms = []
    for act in range(1, 5):
        for stage in range(1, 7):
            for map_ in range(3):
                rooms.append(story_map(act, stage, map_))
    rooms += [defence_room(), survival_room(), tutorial_0_room(), tutorial_1_room()]
    return rooms


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for room in all_rooms():
        path = OUT / f"{room.name}.json"
        text = room.text()
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.relative_to(ROOT))
        else:
            path.write_text(text)
    if stale:
        for p in stale:
            print(f"{p}: differs from what tools/levels/generate_levels.py writes", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
