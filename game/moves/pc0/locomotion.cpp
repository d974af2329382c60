// The locomotion timelines the logic tick starts for the characters: the
// run, the jump start with its take-off, the fall start, the landing and the
// run-stop skid. The rising and falling poses (timelines 25 and 26) have no
// moments: they hold their motion's sprite until the physics changes the
// motion.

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

constexpr int kRun = 2;
constexpr int kJumpStart = 3;
constexpr int kLanding = 4;
constexpr int kFalling = 6;
constexpr int kSkid = 8;
constexpr int kFallStart = 9;

constexpr int kSoundFootstep = 11;
constexpr int kSoundJump = 9;
constexpr int kSoundJumpVoice = 1004;
constexpr eng::Real kPuffReach = 10;

// --- run (timeline 23), repeating: eight frames, a footstep on 3 and 7 ---

constexpr std::array<eng::Real, 8> kRunTimes = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<MoveMoment, 8> kRunMoments = {
    [](sys_entity& e) {  // 0
        show(e, kRun, 0);
        feet_puff(e, 1, kPuffReach);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) {                  // 3
        frame(e, 3);
        feet_puff(e, 2, kPuffReach);
        re_sound_call(&e, kSoundFootstep);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        feet_puff(e, 1, kPuffReach);
    },
    [](sys_entity& e) { frame(e, 5); },  // 5
    [](sys_entity& e) { frame(e, 6); },  // 6
    [](sys_entity& e) {                  // 7
        frame(e, 7);
        feet_puff(e, 2, kPuffReach);
        re_sound_call(&e, kSoundFootstep);
    },
};

// --- jump start (timeline 24) ---

// The take-off must come after the actor's next game tick: a drop through a
// platform starts this timeline too, and the fall start that tick starts
// has to replace it before it jumps.
constexpr std::array<eng::Real, 3> kJumpTimes = {0, 1, 2};
constexpr std::array<MoveMoment, 3> kJumpMoments = {
    [](sys_entity& e) {  // 0
        re_controll_key_atkreset(e);
        e.motion_blur = 0;
        show(e, kJumpStart, 0);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2: take-off
        re_sound_call(&e, kSoundJump);
        re_sound_call(&e, kSoundJumpVoice);
        take_off(e);
    },
};

// --- fall start (timeline 28) ---

constexpr std::array<eng::Real, 2> kFallStartTimes = {0, 1};
constexpr std::array<MoveMoment, 2> kFallStartMoments = {
    [](sys_entity& e) { show_sprite(e, kFallStart); },         // 0
    [](sys_entity& e) { re_e_motion(e, kFalling, 1, 1, 0); },  // 1
};

// --- landing (timeline 27) ---

constexpr std::array<eng::Real, 3> kLandingTimes = {0, 1, 2};
constexpr std::array<MoveMoment, 3> kLandingMoments = {
    [](sys_entity& e) {  // 0
        slide_by(e, 0.75);
        show(e, kLanding, 0);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) { settle(e); },    // 2
};

// --- run-stop skid (timeline 29): moment 0 again every frame until the
// friction has brought the speed to exactly 0 ---

constexpr std::array<eng::Real, 2> kSkidTimes = {0, 1};
constexpr std::array<MoveMoment, 2> kSkidMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kSkid);
        skid_step(e);
    },
    [](sys_entity& e) { jump_to(e, kSkidTimes[0]); },  // 1
};

}  // namespace

void pc0_locomotion(MoveBook& book) {
    book.fill("pc_0_2_tl", kRunTimes, kRunMoments);
    book.fill("pc_0_3_tl", kJumpTimes, kJumpMoments);
    book.fill("pc_0_9_tl", kFallStartTimes, kFallStartMoments);
    book.fill("pc_0_4_tl", kLandingTimes, kLandingMoments);
    book.fill("pc_0_8_tl", kSkidTimes, kSkidMoments);
}

}  // namespace vm
