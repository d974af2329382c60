// The monsters' jump start (and the hoppers' attack): a full jump at the
// type's jump speed, handed over to the rising pose, whose sprite-only row
// only puts up its sprite; the actor then flies on its physics.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSoundCallJump = 9;
constexpr Real kAirborne = 3;
constexpr int kPuffCount = 5;
constexpr Real kPuffReach = 10;

constexpr std::array<Real, 2> kTimes = {0, 1};
constexpr std::array<MoveMoment, 2> kMoments = {
    [](sys_entity& e) {
        // A press made before the take-off is not kept for the air.
        e.key_input_attack_pressed = 0;
        e.temp_max_jump = e.e_physics[6];
        show(e, motion::kJumpStart, 0);
    },
    [](sys_entity& e) {
        re_sound_call(&e, kSoundCallJump);
        e.e_stand = kAirborne;
        hop(e, e.temp_max_jump);
        slide_by(e, 0.5);
        feet_puff(e, kPuffCount, kPuffReach);
        re_e_motion(e, motion::kRising, 1, 0, 0);
        re_timeline_reset(e);
    },
};

}  // namespace

void monster_air_start(MoveBook& book) {
    book.fill("e_entity_air_start_tl", kTimes, kMoments);
}

}  // namespace vm
