// Character 1's own locomotion: the back step (skill 58), the run, the jump
// start and the run-stop skid. Its landing, fall start and poses are the
// shared ones (pc0/locomotion.cpp).

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

constexpr int kRun = 2;
constexpr int kJumpStart = 3;
constexpr int kBackStep = 42;

constexpr int kSoundFootstep = 11;
constexpr int kSoundJump = 9;
constexpr int kSoundCodeJumpVoice = 1112;
constexpr eng::Real kPuffReach = 10;

void jump_sounds(sys_entity& e) {
    re_sound_control(&e, kSoundCodeJumpVoice, 1, 1);
    re_sound_call(&e, kSoundJump);
}

// --- back step (timeline 51): moment 3 stands at time 4 and waits there
// while the actor is in the air; moment 4 at time 5 ---

constexpr std::array<eng::Real, 5> kBackStepTimes = {0, 1, 2, 4, 5};
constexpr std::array<MoveMoment, 5> kBackStepMoments = {
    [](sys_entity& e) {  // 0
        show(e, kBackStep, 0);
        back_step_off(e);
        jump_sounds(e);
    },
    [](sys_entity& e) { e.e_blen = 0; },      // 1
    [](sys_entity& e) { slide_by(e, 0.5); },  // 2
    [](sys_entity& e) {                       // 3
        if (wait_for_ground(e, kBackStepTimes[3], kBackStepTimes[4])) e.motion_blur = 0;
    },
    [](sys_entity& e) { back_step_land(e); },  // 4
};

// --- run (timeline 52), repeating: twelve frames from frame 2, a footstep
// on 3 and 9; its puffs are made in the air too ---

constexpr std::array<eng::Real, 12> kRunTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<MoveMoment, 12> kRunMoments = {
    [](sys_entity& e) { show(e, kRun, 2); },  // 0
    [](sys_entity& e) {                       // 1
        frame(e, 3);
        re_sound_call(&e, kSoundFootstep);
        feet_puff(e, 1, kPuffReach);
    },
    [](sys_entity& e) {  // 2
        frame(e, 4);
        feet_puff(e, 1, kPuffReach);
    },
    [](sys_entity& e) { frame(e, 5); },  // 3
    [](sys_entity& e) { frame(e, 6); },  // 4
    [](sys_entity& e) { frame(e, 7); },  // 5
    [](sys_entity& e) { frame(e, 8); },  // 6
    [](sys_entity& e) {                  // 7
        frame(e, 9);
        feet_puff(e, 2, kPuffReach);
        re_sound_call(&e, kSoundFootstep);
    },
    [](sys_entity& e) {  // 8
        frame(e, 10);
        feet_puff(e, 1, kPuffReach);
    },
    [](sys_entity& e) { frame(e, 11); },  // 9
    [](sys_entity& e) { frame(e, 0); },   // 10
    [](sys_entity& e) { frame(e, 1); },   // 11
};

// --- jump start (timeline 53): the take-off after the actor's next game
// tick, so a drop through a platform falls before it jumps ---

constexpr std::array<eng::Real, 3> kJumpTimes = {0, 1, 2};
constexpr std::array<MoveMoment, 3> kJumpMoments = {
    [](sys_entity& e) {  // 0
        re_controll_key_atkreset(e);
        e.motion_blur = 0;
        show(e, kJumpStart, 0);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2: take-off
        jump_sounds(e);
        take_off(e);
    },
};

// --- run-stop skid (timeline 54): ten frames, repeated from time 0 until
// the friction has brought the speed to exactly 0 ---

template <int K>
void skid_frame(sys_entity& e) {
    frame(e, K);
    skid_step(e);
}

constexpr std::array<eng::Real, 11> kSkidTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<MoveMoment, 11> kSkidMoments = {
    skid_frame<0>,
    skid_frame<1>,
    skid_frame<2>,
    skid_frame<3>,
    skid_frame<4>,
    skid_frame<5>,
    skid_frame<6>,
    skid_frame<7>,
    skid_frame<8>,
    skid_frame<9>,
    [](sys_entity& e) { jump_to(e, kSkidTimes[0]); },
};

}  // namespace

void pc1_locomotion(MoveBook& book) {
    book.fill("tl_pc_1_backstep", kBackStepTimes, kBackStepMoments);
    book.fill("tl_pc_1_2", kRunTimes, kRunMoments);
    book.fill("tl_pc_1_3", kJumpTimes, kJumpMoments);
    book.fill("tl_pc_1_8", kSkidTimes, kSkidMoments);
}

}  // namespace vm
