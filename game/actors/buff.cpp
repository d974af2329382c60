#include "game/actors/buff.h"

#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/champion.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/pet.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/entity_flags.h"
#include "game/data/equip_bonus.h"
#include "game/data/motion_table.h"
#include "game/effects/effect_objects.h"
#include "game/effects/fever.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSoundAttackUp = 500;
constexpr int kSoundDefenceUp = 501;
constexpr Real kHurtStand = 4;
// A wisp of element 1-6 is pet type 100-105.
constexpr int kWispTypeBase = 99;

// Every stun, a repeated one too, throws the actor into the hurt motion.
void stun(sys_entity& e) {
    e.e_stand = kHurtStand;
    re_e_motion(e, motion::kHurt, 1, 1, 0);
}

// The actor's own moves cast it, so the actor is the wisp's pet id; a new
// wisp replaces the one it had.
void new_wisp(sys_entity& e, Real level) {
    const int type = level >= 1 && level <= 6 ? kWispTypeBase + static_cast<int>(level) : 0;
    re_pet_delete(e.id());
    re_pet_create(e.id(), e.id(), type);
}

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
    e.freeze_rates();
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

// Each row's effect when it is given, read from the row as it now stands.
void start_effect(sys_entity& e, int id, Real time) {
    const auto& row = e.e_buff[static_cast<std::size_t>(id)];
    switch (id) {
        case kBuffAttackUp:
            re_sound_control(&e, kSoundAttackUp, 0, 1);
            break;
        case kBuffDefenceUp:
            re_sound_control(&e, kSoundDefenceUp, 0, 1);
            break;
        case kBuffSuperArmor:
            if (time > 0) show_super_armor(e);
            break;
        case kBuffLightBringer:
            if (e.id() == g2().player_id) light_bringer_arm(e);
            break;
        case kBuffChampion:
            re_entity_champion(e);
            break;
        case kBuffFrozen:
            start_freeze(e);
            break;
        case kBuffStunned:
            stun(e);
            break;
        case kBuffFever:
            start_fever_overlay(e);
            break;
        case kBuffWisp:
            new_wisp(e, row[1]);
            break;
        default:
            break;
    }
}

}  // namespace

void light_bringer_arm(sys_entity& e) {
    const auto& row = e.e_buff[kBuffLightBringer];
    e.e_status_item[kWeaponSlot][kBonusElement] = row[2];
    e.e_status_item[kWeaponSlot][kBonusElementDamage] = row[3];
    for (const eng::InstId id : e.e_layer_id)
        if (auto* layer = id > 0 ? eng::rt().world.get<layer_parent_obj>(id) : nullptr)
            layer->is_lightbring = 1;
}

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

    start_effect(*e, id, time);
    return 1;
}

}  // namespace vm
