#include "game/effects/effect_init.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {
namespace {

// The battle particle type ids that hold a type; the others are never burst.
constexpr std::array<std::pair<int, int>, 8> kBuiltBattleIds = {{
    {0, 1},
    {3, 14},
    {19, 26},
    {28, 29},
    {31, 32},
    {50, 74},
    {77, 86},
    {88, 124},
}};

// One map ambience type, every column as the screen filter's motes and light
// shafts look.
struct MapType final {
    int entry;
    bool flare;  // else sprite 231
    eng::Real size_min, size_max, size_wiggle;
    eng::Real xscale, yscale;
    eng::Colour c1, c2, c3;
    eng::Real alpha_mid;
    eng::Real speed_min, speed_max, speed_incr, speed_wiggle;
    bool has_direction;
    bool has_orientation;
    int life_min, life_max;
};

constexpr int kLightShaftSprite = 231;

constexpr std::array<MapType, 5> kMapTypes = {{
    {0, true, 0.3, 0.7, 0.25, 0.5, 0.5, 16777088, 16744448, 16711680, 0.8, 0.9, 1.2, -0.006, 0.25,
     true, false, 160, 200},
    {1, true, 0.3, 0.7, 0.25, 0.5, 0.5, 8454143, 33023, 128, 0.8, 0.9, 1.2, -0.006, 0.25, true,
     false, 160, 200},
    {2, true, 0.3, 0.7, 0.25, 0.5, 0.5, 8454016, 65280, 16384, 0.8, 0.9, 1.2, -0.006, 0.25, true,
     false, 160, 200},
    {6, false, 0.6, 1, 0, 3, 4, 65530, 33023, 65530, 0.5, 0.02, 0.1, 0, 0, false, true, 250, 300},
    {7, false, 0.6, 1, 0, 3, 4, 65530, 16736256, 65530, 0.5, 0.02, 0.1, 0, 0, false, true, 250,
     300},
}};

int make_system(eng::Particles& p, eng::Real depth) {
    const int ps = p.system_create();
    p.system_depth(ps, depth);
    return ps;
}

}  // namespace

void re_effect_local_init() {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    g.part_system_front = p.system_create();
    g.part_system_back = p.system_create();
    g.part_system_hit = p.system_create();
    g.part_emitter_front.clear();
    g.part_emitter_back.clear();
    g.part_emitter_hit.clear();
    for (int i = 0; i < g.max_emitter; ++i) {
        g.part_emitter_front.push_back(p.emitter_create(g.part_system_front));
        g.part_emitter_back.push_back(p.emitter_create(g.part_system_back));
        g.part_emitter_hit.push_back(p.emitter_create(g.part_system_hit));
    }
    // Every id a burst may name gets a type of its own, so a burst always
    // finds one; the looks of the battle types come with the effects.
    g.part_particle = filled_minus_one<125>();
    for (const auto& [first, last] : kBuiltBattleIds)
        for (int id = first; id <= last; ++id)
            g.part_particle[static_cast<std::size_t>(id)] = p.type_create();
    p.system_depth(g.part_system_front, -10);
    p.system_depth(g.part_system_back, 10);
    p.system_depth(g.part_system_hit, -10);
}

void re_effect_map_init() {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    g.map_part_system_front = make_system(p, -11);
    g.map_part_system_back = make_system(p, 11);
    g.map_part_particle = filled_minus_one<8>();
    for (const MapType& m : kMapTypes) {
        const int pt = p.type_create();
        if (m.flare)
            p.type_shape(pt, eng::PartShape::flare);
        else
            p.type_sprite(pt, kLightShaftSprite, false, false, false);
        p.type_size(pt, m.size_min, m.size_max, 0, m.size_wiggle);
        p.type_scale(pt, m.xscale, m.yscale);
        p.type_colour3(pt, m.c1, m.c2, m.c3);
        p.type_alpha3(pt, 0, m.alpha_mid, 0);
        p.type_speed(pt, m.speed_min, m.speed_max, m.speed_incr, m.speed_wiggle);
        if (m.has_direction) p.type_direction(pt, 0, 359, 0.5, 1);
        if (m.has_orientation) p.type_orientation(pt, -25, -25, 0, 0, false);
        p.type_blend(pt, true);
        p.type_life(pt, m.life_min, m.life_max);
        g.map_part_particle[static_cast<std::size_t>(m.entry)] = pt;
    }
}

}  // namespace vm
