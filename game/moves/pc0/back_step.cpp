// Character 0's back step (skill 57): a hop backward from the held
// direction's facing that waits in the air and lands.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

constexpr int kBackStep = 42;
constexpr int kLanding = 4;
constexpr eng::Real kLandingStand = 3.5;

constexpr int kSoundJump = 9;
constexpr int kSoundJumpVoice = 1004;
constexpr eng::Real kStepSpeed = 16;
constexpr eng::Real kHop = 6;
constexpr eng::Real kBlur = 60;

// Moment 3 stands at time 4 and waits there while the actor is in the air;
// moment 4 at time 5.
constexpr std::array<eng::Real, 5> kBackStepTimes = {0, 1, 2, 4, 5};
constexpr std::array<MoveMoment, 5> kBackStepMoments = {
    [](sys_entity& e) {  // 0
        show(e, kBackStep, 0);
        drop_move_effects(e);
        turn_by_held(e);
        const eng::Real move_speed_bonus = e.e_status_3[5] - e.e_status_3_orig[5];
        slide(e, -kStepSpeed * (1 + move_speed_bonus));
        hop(e, kHop);
        re_controll_key_atkreset(e);
        re_sound_call(&e, kSoundJump);
        re_sound_call(&e, kSoundJumpVoice);
        e.motion_blur = 1;
        e.e_blen = kBlur;
    },
    [](sys_entity& e) { e.e_blen = 0; },      // 1
    [](sys_entity& e) { slide_by(e, 0.5); },  // 2
    [](sys_entity& e) {                       // 3
        if (grounded(e)) {
            e.motion_blur = 0;
            jump_to(e, kBackStepTimes[4]);
        } else {
            jump_to(e, kBackStepTimes[3]);
        }
    },
    [](sys_entity& e) {  // 4
        re_controll_key_atkreset(e);
        re_timeline_reset(e);
        re_e_motion(e, kLanding, 1, 0, 1);
        e.e_stand = kLandingStand;
    },
};

}  // namespace

void pc0_back_step(MoveBook& book) {
    book.fill("pc_0_backstep_tl", kBackStepTimes, kBackStepMoments);
}

}  // namespace vm
