// Character 2's own locomotion: the back step (skill 59), the jump start and
// the Dash, its run motion: one forward burst, on the ground or in the air,
// that waits for the ground and ends in the skid (or settles in the air).
// Its landing, fall start, skid and poses are the shared ones
// (pc0/locomotion.cpp).

#include <array>

#include "game/actors/actor.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

constexpr int kDash = 2;
constexpr int kJumpStart = 3;
constexpr int kBackStep = 42;

constexpr int kSoundJump = 9;
constexpr int kSoundCodeJumpVoice = 1203;
constexpr int kSoundCodeDash = 10000;

constexpr eng::Real kActing = 5;
constexpr eng::Real kDashRatio = 2;
constexpr eng::Real kDashBurst = 22;
constexpr eng::Real kDashLift = 6;
constexpr eng::Real kBlur = 30;
// The skid after the Dash starts with a push forward.
constexpr eng::Real kSkidPush = 2;
constexpr EdgeSpan kBehindFeet = {0, 50};

void jump_sounds(sys_entity& e) {
    re_sound_control(&e, kSoundCodeJumpVoice, 1, 1);
    re_sound_call(&e, kSoundJump);
}

// --- back step (timeline 56): moment 3 stands at time 4 and waits there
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

// --- jump start (timeline 68); the logic tick starts the rising pose once
// it is airborne ---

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

// --- Dash (timeline 69): moment 3 at time 3 waits there in the air ---

constexpr std::array<eng::Real, 6> kDashTimes = {0, 1, 2, 3, 4, 5};
constexpr std::array<MoveMoment, 6> kDashMoments = {
    [](sys_entity& e) {  // 0: the burst
        show(e, kDash, 0);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        turn_by_held(e);
        e.ratio_sspeed = kDashRatio;
        e.e_stand = kActing;
        e.motion_blur = 1;
        e.e_blen = kBlur;
        const bool on_ground = grounded(e);
        if (on_ground) {
            dust_behind(e, kStandardDust, kBehindFeet);
            dust_behind(e, kStandardDust, kBehindFeet);
        }
        slide(e, kDashBurst);
        if (!on_ground) hop(e, kDashLift);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        e.e_mc_jump = 1;
        frame(e, 1);
        slide_by(e, 0.6);
    },
    [](sys_entity& e) { e.motion_blur = 0; },  // 2
    [](sys_entity& e) {                        // 3
        e.key_input_jump_pressed = 0;
        if (!grounded(e)) jump_to(e, kDashTimes[3]);
    },
    [](sys_entity& e) { slide_by(e, 0.5); },  // 4
    [](sys_entity& e) {                       // 5: a new Dash needs a new double tap
        e.key_input_left = 0;
        e.key_input_right = 0;
        e.e_ai_run_time = -1;
        clear_run(e);
        re_controll_key_atkreset(e);
        if (!grounded(e)) {
            settle(e);
            return;
        }
        e.sspeed += kSkidPush * facing(e);
        to_skid(e);
    },
};

}  // namespace

void pc2_locomotion(MoveBook& book) {
    book.fill("tl_pc_2_backstep", kBackStepTimes, kBackStepMoments);
    book.fill("tl_pc_2_3", kJumpTimes, kJumpMoments);
    book.fill("tl_pc_2_2", kDashTimes, kDashMoments);
}

}  // namespace vm
