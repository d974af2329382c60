// The attacks that throw the whole body: the leaping body hit creeps back,
// jumps with a box riding on its body and bounces off what it hits (hit
// code 2 turns it about); the dash attack flickers, takes an aim point near
// its target and leaps at it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kAttackMotion = motion::kAttack1;

// --- the leaping body hit, e_a1_0_5_tl (1000) and e_a3_3_5_tl (1023) -------

struct Leap {
    std::string_view timeline;
    std::span<const Real> times;
    BoxScale scale;
};

// The landing moment stands at time 21 and waits there until the ground.
constexpr std::array<Real, 12> kLeapTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21};
constexpr std::size_t kCreepFrom = 1;
constexpr std::size_t kCreepTo = 9;
constexpr std::size_t kTakeOff = 10;
constexpr Real kLeapHop = 6;

constexpr BoxSettings kLeapBox = strike_box({.xscale = 32,
                                             .yscale = 32,
                                             .time = 12,
                                             .damage = 0.9,
                                             .x_knock = 8,
                                             .y_knock_air = 5,
                                             .motion = 7,
                                             .target_stiff = 5,
                                             .creater_stiff = 3,
                                             .effect = 10,
                                             .sound = 107,
                                             .shake_y = 10,
                                             .hit_code = kHitCodeBounce});

// The rising pose while it goes up, the falling one after.
void air_pose(sys_entity& e) {
    show_sprite(e, e.wspeed < 0 ? motion::kRising : motion::kFalling);
}

void leap_moment(sys_entity& e, const Leap& m, std::size_t k) {
    if (k == 0) {
        show(e, kAttackMotion, 0);
        e.key_input_attack_pressed = 0;
    } else if (k >= kCreepFrom && k <= kCreepTo) {
        slide(e, -1);
        frame(e, static_cast<int>(k));
    } else if (k == kTakeOff) {
        // Let go at once: no motion start ends it, so it lives its 12 ticks.
        riding_box(e, scaled_box(kLeapBox, m.scale, e));
        hop(e, kLeapHop);
        show_sprite(e, motion::kRising);
        slide(e, eng::game_rng().random_range(8, 10));
    } else if (grounded(e)) {
        settle(e);
    } else {
        air_pose(e);
        jump_to(e, m.times[k]);
    }
}

constexpr Leap kA10 = {"e_a1_0_5_tl", kLeapTimes, kPlainBox};
// Its box grows with the image scale; its offsets are none.
constexpr Leap kA33 = {"e_a3_3_5_tl", kLeapTimes, kScaledBox};

// --- the dash attack, e_entity_dash_attack_tl (1005, 1011) -----------------

constexpr std::array<Real, 13> kDashTimes = steady_times<13>();
constexpr Real kLeastRise = -5;
constexpr Real kRiseByAim = 1.5;

constexpr BoxSettings kDashBox = strike_box({.xoffset = 48,
                                             .yoffset = 16,
                                             .xscale = 32,
                                             .yscale = 32,
                                             .time = 12,
                                             .damage = 1,
                                             .x_knock = 12,
                                             .y_knock = 4,
                                             .y_knock_air = 5,
                                             .motion = 9,
                                             .target_stiff = 5,
                                             .creater_stiff = 3,
                                             .effect = 0,
                                             .sound = 107,
                                             .shake_x = 12});

// The aim point, taken once: near the target, or the actor's own spot.
void take_aim(sys_entity& e) {
    const eng::Instance* target = eng::rt().world.get(e.enemy_near);
    if (target == nullptr)
        e.temp = {e.x, e.y};
    else
        aim_near(e, *target);
}

// The leap at the aim point: its direction sets both speeds and the
// facing (the aim at its own spot is direction 0, straight right); it rises
// at least 5 a tick, harder toward a point above.
void leap_at_aim(sys_entity& e) {
    const Real d = eng::point_direction(e.x, e.y, e.temp[0], e.temp[1]);  // 0 at its own spot
    const Real m = eng::game_rng().random_range(14, 16);
    e.sspeed = m * eng::dcos(d);
    e.e_direction = e.sspeed < 0 ? -1 : 1;
    e.wspeed = std::min(kLeastRise, -kRiseByAim * m * eng::dsin(d));
    e.motion_blur = 1;
}

constexpr std::array<MoveMoment, 13> kDashMoments = {
    [](sys_entity& e) {
        show_sprite(e, kAttackMotion);
        slide_by(e, 0.5);
    },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 0); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 0); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 0); },
    [](sys_entity& e) {
        frame(e, 1);
        take_aim(e);
    },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) {
        frame(e, 2);
        re_sound_call(&e, static_cast<int>(e.e_sound[5]));
        leap_at_aim(e);
        new_box(e, kDashBox);
    },
    [](sys_entity& e) { e.motion_blur = 0; },
    [](sys_entity& e) { frame(e, 0); },
    // Mostly in the air: the logic tick puts up the air pose and lands it.
    [](sys_entity& e) { settle(e); },
};

}  // namespace

void monster_body_leaps(MoveBook& book) {
    fill_table<kA10, leap_moment>(book);
    fill_table<kA33, leap_moment>(book);
    book.fill("e_entity_dash_attack_tl", kDashTimes, kDashMoments);
}

}  // namespace vm
