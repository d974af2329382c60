#include "game/actors/buff.h"

#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/data/entity_flags.h"
#include "game/effects/effect_objects.h"
#include "game/effects/fever.h"

namespace vm {

namespace {

// At most one overlay: a new fever replaces whatever overlay is showing.
void start_fever_overlay(sys_entity& e) {
    eng::World& world = eng::rt().world;
    world.for_each<sys_fever_obj>([&](sys_fever_obj& f) { world.destroy(f.id()); });
    world.create<sys_fever_obj>(e.x, e.y)->creater_id = e.id();
}

// The move stands still at speed 0 and loses its cancels, blur and spin; a
// freeze outside hit-stop holds the hurt and AI timers one more tick.
void start_freeze(sys_entity& e) {
    e.e_angle_power = 0;
    e.e_mc_jump = 0;
    e.e_mc_skill = 0;
    e.motion_blur = 0;
    if (!e.in_hit_stop()) {
        if (e.e_motion_delay > 0) e.e_motion_delay += 1;
        if (e.e_ai_time > 0) e.e_ai_time += 1;
    }
    e.timeline_speed = 0;
    e.image_speed = 0;
}

// A red afterimage grows off the actor whenever armour is given for a time,
// whether or not the row took the call.
void show_super_armor(const sys_entity& e) {
    constexpr int kGrowing = 1;
    constexpr eng::Real kGrowth = 0.075;
    constexpr eng::Real kFade = 0.1;
    constexpr int kColourBlend = 3;
    if (auto* image = re_effect_afterimage_call(
            e, e.x, e.y, kGrowing, kGrowth, e.image_xscale * e.e_direction, e.image_yscale, kFade,
            e.image_angle, eng::make_colour(255, 0, 0), kColourBlend, 0, eng::kNoone, 0))
        image->depth = e.depth - 1;
}

}  // namespace

void re_entity_buff_init(BuffTable& e_buff) {
    for (auto& row : e_buff) row.fill(-1);
}

int re_entity_buff(eng::InstId actor, int id, int overwrite, eng::Real time, eng::Real level,
                   eng::Real effect_1, eng::Real effect_2, eng::Real effect_3) {
    if (id < 0 || id >= kBuffRows) return 0;
    auto* e = eng::rt().world.get<sys_entity>(actor);
    if (e == nullptr) return 0;
    if (id == kBuffSuperArmor && entity_flag(*e, kFlagSuperArmor) == 1) return 0;

    auto& row = e->e_buff[static_cast<std::size_t>(id)];
    // A row in its last tick (0) is not renewed, even with overwrite.
    if (row[0] <= -1 || (overwrite == 1 && row[0] >= 1))
        row = {time, level, effect_1, effect_2, effect_3};

    if (id == kBuffSuperArmor && time > 0) show_super_armor(*e);
    if (id == kBuffFrozen) start_freeze(*e);
    if (id == kBuffFever) start_fever_overlay(*e);
    return 1;
}

}  // namespace vm
