// The hurt poses: the hurt sprite on one of its first two frames, held for as
// long as the actor stays hurt. The actor's hurt time ends them (a timeline
// reset on the ground); each hurting hit starts them again, with a fresh
// frame.

#include <array>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/data/motion_table.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kHalfArmorTicks = 30;

bool heads() {
    return eng::game_rng().irandom(1) == 0;
}

// e_entity_hurt_tl: each frame has a hold loop of its own.
constexpr Real kFrame0Hold = 1;
constexpr Real kFrame1Hold = 3;
constexpr std::array<Real, 3> kHurtTimes = {0, kFrame0Hold, kFrame1Hold};
constexpr std::array<MoveMoment, 3> kHurtMoments = {
    [](sys_entity& e) {
        show_sprite(e, motion::kHurt);
        if (heads()) {
            frame(e, 0);
            jump_to(e, kFrame0Hold);
        } else {
            frame(e, 1);
            jump_to(e, kFrame1Hold);
        }
    },
    [](sys_entity& e) {
        frame(e, 0);
        jump_to(e, kFrame0Hold);
    },
    [](sys_entity& e) {
        frame(e, 1);
        jump_to(e, kFrame1Hold);
    },
};

// e_a1_7_4_tl and e_a3_6_4_tl: the frame drawn once, then one hold loop
// that leaves it; the second may also give half super armor for a moment.
void held_pose_start(sys_entity& e) {
    show_sprite(e, motion::kHurt);
    frame(e, static_cast<int>(eng::game_rng().irandom(1)));
    e.image_speed_orig = 0;
}

constexpr Real kHold = 1;
constexpr std::array<Real, 2> kHeldTimes = {0, kHold};
void hold(sys_entity& e) {
    jump_to(e, kHold);
}

constexpr std::array<MoveMoment, 2> kHeldMoments = {held_pose_start, hold};
constexpr std::array<MoveMoment, 2> kArmoredMoments = {
    [](sys_entity& e) {
        held_pose_start(e);
        if (heads()) super_armor(e, Armor::half, kHalfArmorTicks, 0);
    },
    hold,
};

}  // namespace

void monster_hurt_poses(MoveBook& book) {
    book.fill("e_entity_hurt_tl", kHurtTimes, kHurtMoments);
    book.fill("e_a1_7_4_tl", kHeldTimes, kHeldMoments);
    book.fill("e_a3_6_4_tl", kHeldTimes, kArmoredMoments);
}

}  // namespace vm
