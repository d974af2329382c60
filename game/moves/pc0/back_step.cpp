// Character 0's back step (skill 57): a hop backward from the held
// direction's facing that waits in the air and lands.

#include <array>

#include "game/actors/actor.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

constexpr int kBackStep = 42;

constexpr int kSoundJump = 9;
constexpr int kSoundJumpVoice = 1004;

// Moment 3 stands at time 4 and waits there while the actor is in the air;
// moment 4 at time 5.
constexpr std::array<eng::Real, 5> kBackStepTimes = {0, 1, 2, 4, 5};
constexpr std::array<MoveMoment, 5> kBackStepMoments = {
    [](sys_entity& e) {  // 0
        show(e, kBackStep, 0);
        back_step_off(e);
        re_sound_call(&e, kSoundJump);
        re_sound_call(&e, kSoundJumpVoice);
    },
    [](sys_entity& e) { e.e_blen = 0; },      // 1
    [](sys_entity& e) { slide_by(e, 0.5); },  // 2
    [](sys_entity& e) {                       // 3
        if (wait_for_ground(e, kBackStepTimes[3], kBackStepTimes[4])) e.motion_blur = 0;
    },
    [](sys_entity& e) { back_step_land(e); },  // 4
};

}  // namespace

void pc0_back_step(MoveBook& book) {
    book.fill("pc_0_backstep_tl", kBackStepTimes, kBackStepMoments);
}

}  // namespace vm
