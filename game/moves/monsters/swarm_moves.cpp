// The small swarming monsters' moves: a jump attack, a hop for every start
// of walking, running or jumping, and a scuttle that steers itself and is
// both the way of moving and the attack. Each body hit is a tiny box let go
// of at once, riding on the actor for its life whatever motion follows; it
// hurts without a hurt reaction.

#include <algorithm>
#include <array>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/data/motion_table.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kAirborne = 3;

constexpr BoxSettings body_hit(Real size, Real damage, Real time) {
    return strike_box({.xscale = size,
                       .yscale = size,
                       .time = time,
                       .damage = damage,
                       .motion = 0,
                       .target_stiff = 2,
                       .creater_stiff = 3,
                       .effect = 10,
                       .sound = 107,
                       .shake_y = 3});
}

// A press made before the take-off is not kept for the air.
void crouch(sys_entity& e) {
    e.key_input_attack_pressed = 0;
    e.temp_max_jump = e.e_physics[6];
    show(e, motion::kJumpStart, 0);
}

// Airborne in the rising pose, the timeline over.
void rise(sys_entity& e) {
    e.e_stand = kAirborne;
    re_e_motion(e, motion::kRising, 1, 1, 0);
    re_timeline_reset(e);
}

// --- the jump attack, e_swarm_jump_m_tl (1015, 1034) -----------------------

constexpr BoxSettings kJumpAttackBox = body_hit(12, 1, 10);

constexpr std::array<Real, 5> kJumpAttackTimes = steady_times<5>();
constexpr std::array<MoveMoment, 5> kJumpAttackMoments = {
    [](sys_entity& e) { crouch(e); },
    [](sys_entity& e) {
        riding_box(e, kJumpAttackBox);
        hop(e, e.temp_max_jump);
        slide(e, eng::game_rng().random_range(5, 7));
    },
    [](sys_entity& e) { slide_by(e, 1.5); },
    [](sys_entity& e) { slide(e, 2); },
    [](sys_entity& e) { rise(e); },
};

// --- the hop, e_swarm_jump_tl (1006, 1013, 1021): every walk, run or jump
// start is one hop, keeping half the speed it had ----------------------------

constexpr BoxSettings kHopBox = body_hit(10, 1, 5);

constexpr std::array<Real, 2> kHopTimes = steady_times<2>();
constexpr std::array<MoveMoment, 2> kHopMoments = {
    [](sys_entity& e) { crouch(e); },
    [](sys_entity& e) {
        riding_box(e, kHopBox);
        hop(e, e.temp_max_jump);
        slide_by(e, 0.5);
        rise(e);
    },
};

// --- the scuttle, e_swarm_move_tl (1025): five frames steering by the held
// direction, a half-damage body hit on every second cycle or so ------------

constexpr BoxSettings kScuttleBox = body_hit(24, 0.5, 5);

// Toward the held direction by the acceleration, up to the top speed of its
// walk or run; with neither held the speed is left to friction.
void steer(sys_entity& e) {
    const Real top = e.e_physics[5] * e.ratio_sspeed;
    if (e.key_input_right >= 1)
        e.sspeed = std::min(e.sspeed + e.e_physics[4], top);
    else if (e.key_input_left >= 1)
        e.sspeed = std::max(e.sspeed - e.e_physics[4], -top);
}

void scuttle(sys_entity& e, int k) {
    if (k == 0) show_sprite(e, motion::kWalk);
    frame(e, k);
    steer(e);
}

constexpr std::array<Real, 5> kScuttleTimes = steady_times<5>();
constexpr std::array<MoveMoment, 5> kScuttleMoments = {
    [](sys_entity& e) { scuttle(e, 0); },
    [](sys_entity& e) { scuttle(e, 1); },
    [](sys_entity& e) { scuttle(e, 2); },
    [](sys_entity& e) { scuttle(e, 3); },
    [](sys_entity& e) {
        frame(e, 4);
        if (eng::game_rng().irandom(1) == 0) riding_box(e, kScuttleBox);
        steer(e);
        settle(e);
    },
};

}  // namespace

void monster_swarm_moves(MoveBook& book) {
    book.fill("e_swarm_jump_m_tl", kJumpAttackTimes, kJumpAttackMoments);
    book.fill("e_swarm_jump_tl", kHopTimes, kHopMoments);
    book.fill("e_swarm_move_tl", kScuttleTimes, kScuttleMoments);
}

}  // namespace vm
