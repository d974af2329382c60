// The monsters' attacks from afar: a charged fireball, the drill turret's
// endless loop of one drill a cycle, and the bow. Each releases a projectile
// that carries the hit and lives on its own; a red flash of the actor marks
// the charge and the shot.

#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/bow_arrow.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_call.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kAttackMotion = motion::kAttack1;

// A red copy of the actor's frame riding on it, one depth in front, fading
// by a tenth a tick.
void red_flash(sys_entity& e) {
    constexpr int kPlain = 0;
    constexpr Real kPower = 0.075;
    constexpr Real kFade = 0.1;
    constexpr int kColourBlend = 3;
    if (auto* image = re_effect_afterimage_call(
            e, e.x, e.y, kPlain, kPower, e.image_xscale * e.e_direction, e.image_yscale, kFade,
            e.e_angle, eng::make_colour(255, 0, 0), kColourBlend, 0, e.id(), 1))
        image->depth = e.depth - 1;
}

void attack_sound(sys_entity& e) {
    re_sound_call(&e, static_cast<int>(e.e_sound[5]));
}

void sound_once(sys_entity& e, int code) {
    re_sound_control(&e, code, 1, 1);
}

// --- the fireball, tl_e_a4_1_5 (1031): a charge flickering between two
// frames, the shot and a recoil ---------------------------------------------

constexpr int kChargeEffect = 1022;

constexpr std::array<Real, 12> kFireballTimes = steady_times<12>();
constexpr std::array<MoveMoment, 12> kFireballMoments = {
    [](sys_entity& e) { show_sprite(e, kAttackMotion); },
    [](sys_entity& e) {
        frame(e, 1);
        attack_sound(e);
        re_effect_call(&e, kChargeEffect, 1, e.x, e.x, e.y, e.y);
        sound_once(e, 203);
        red_flash(e);
    },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) {
        frame(e, 1);
        red_flash(e);
    },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) {
        frame(e, 3);
        red_flash(e);
        create_enemy_fireball(e);
        sound_once(e, 10006);
        attack_sound(e);
        slide(e, -eng::game_rng().random_range(6, 9));
    },
    [](sys_entity& e) { settle(e); },
};

// --- the drill turret, tl_e_a4_2_0n5 (1032): its idle and its attack alike,
// one drill a cycle for as long as it stands ------------------------------

constexpr std::array<Real, 11> kTurretTimes = steady_times<11>();
constexpr std::array<MoveMoment, 11> kTurretMoments = {
    [](sys_entity& e) { show(e, kAttackMotion, 8); },
    [](sys_entity& e) {
        frame(e, 0);
        red_flash(e);
        create_enemy_drill(e);
        sound_once(e, 117);
        attack_sound(e);
    },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 3); },
    [](sys_entity& e) { frame(e, 4); },
    [](sys_entity& e) { frame(e, 5); },
    [](sys_entity& e) { frame(e, 6); },
    [](sys_entity& e) { frame(e, 7); },
    [](sys_entity& e) { frame(e, 8); },
    // Only another motion ends the loop.
    [](sys_entity& e) { jump_to(e, kTurretTimes[0]); },
};

// --- the bow, e_entity_bow_tl (1003, 1018, the guard 1051) -----------------

constexpr int kSoundCallStrike = 5000;
constexpr Real kBlindShot = 100;

// The aim point, drawn once: near the target after turning to it and
// stepping back, or without one a point behind the actor at its height.
void aim_bow(sys_entity& e) {
    const eng::Instance* target = eng::rt().world.get(e.enemy_near);
    if (target == nullptr) {
        e.temp = {e.x - kBlindShot * facing(e), e.y};
        return;
    }
    e.e_direction = e.x < target->x ? 1 : -1;
    slide(e, -2);
    aim_near(e, *target);
}

constexpr std::array<Real, 7> kBowTimes = steady_times<7>();
constexpr std::array<MoveMoment, 7> kBowMoments = {
    [](sys_entity& e) { show(e, kAttackMotion, 0); },
    [](sys_entity& e) {
        re_sound_call(&e, kSoundCallStrike);
        frame(e, 1);
        aim_bow(e);
    },
    [](sys_entity& e) {
        slide(e, -1);
        create_bow_arrow(e, e.temp[0], e.temp[1]);
        frame(e, 2);
    },
    [](sys_entity& e) { frame(e, 3); },
    [](sys_entity& e) { frame(e, 4); },
    [](sys_entity& e) { frame(e, 5); },
    [](sys_entity& e) { settle(e); },
};

}  // namespace

void monster_ranged_attacks(MoveBook& book) {
    book.fill("tl_e_a4_1_5", kFireballTimes, kFireballMoments);
    book.fill("tl_e_a4_2_0n5", kTurretTimes, kTurretMoments);
    book.fill("e_entity_bow_tl", kBowTimes, kBowMoments);
}

}  // namespace vm
