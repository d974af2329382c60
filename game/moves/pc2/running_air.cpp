// Character 2's running attack, a double blade sweep with a forward dash
// that settles (also in the air, when it comes from a Dash there), and its
// air attack, a crossed slash that waits in the air until landing, with a
// window into Multi Shot. Both open with the wisp shot.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

constexpr int kRunningAttack = 23;
constexpr int kAirAttack = 24;
// A skill number, used for both the learned test and the cast; the two constants above are move
// numbers.
constexpr int kSkillMultiShot = 62;

constexpr int kSoundSwing = 20002;
constexpr int kSoundVoice1 = 1200;
constexpr int kSoundVoice2 = 1201;
constexpr int kSoundCodeDash = 10014;

constexpr int kTrailTopLayer = 252;
constexpr eng::Real kBlur = 30;

// Lives in the unnamed namespace, so it does not clash with the function of the same name in
// ground_combo.cpp. A change to one does not reach the other.
void ground_puff_4(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4);
}

// --- running attack ---

constexpr TrailSettings run_trail(eng::Real tilt_y) {
    // Only tilt_y varies. The move calls this with -20 and 20 to get the two sweeps of one double
    // slash.
    return {.dx = 20,
            .dy = 20,
            .tilt_x = 70,
            .tilt_y = tilt_y,
            .angle = 90,
            .xscale = 1.2,
            .yscale = -1.2,
            .speed = 11,
            .sweep = 320,
            .direction = -1,
            .top_layer = kTrailTopLayer};
}
// Pushes every target the way the actor faces, also those behind its centre.
constexpr BoxSettings kRunBox = {.xscale = 128,
                                 .yscale = 64,
                                 .shape = 1,
                                 .time = 12,
                                 .target_max = 8,
                                 .team = kTeamOthers,
                                 .damage = 0.9,
                                 .priority = 3,
                                 .x_knock = 8,
                                 .x_knock_dir = 1,
                                 .y_knock = 12,
                                 .y_knock_air = 8,
                                 .motion = 10,
                                 .target_stiff = 9,
                                 .creater_stiff = 6,
                                 .effect = 7,
                                 .sound = 103,
                                 .shake_y = 12};
constexpr EdgeSpan kBehindFeet = {0, 50};

constexpr std::array<eng::Real, 6> kRunTimes = {0, 1, 2, 3, 4, 5};
constexpr std::array<MoveMoment, 6> kRunMoments = {
    [](sys_entity& e) {  // 0
        // The run state and wspeed are cleared first, so nothing of the run or the Dash before it
        // carries on into the attack.
        clear_run(e);
        e.wspeed = 0;
        show_sprite(e, kRunningAttack);
        // Turns before the box, the dust and the forward slide of moment 2, which all depend on
        // the facing.
        turn_by_held(e);
        frame(e, 0);
        slide_by(e, 0.5);
        ground_puff_4(e);
        // A Dash may have left this at 1. It starts from 0 here and is raised again at moment 1.
        e.motion_blur = 0;
        wisp_shot(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1: the frame stays 0 until moment 2
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        e.motion_blur = 1;
        e.e_blen = kBlur;
        ground_puff_4(e);
        re_sound_call(&e, kSoundVoice2);
        re_sound_call(&e, kSoundSwing);
        // Both trails start in the same moment, so the sweeps show together, one moment before the
        // box.
        weapon_trail(e, run_trail(-20));
        weapon_trail(e, run_trail(20));
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        ground_puff_4(e);
        // The only box of the move, so unlike the ground combo there is no second strike from a
        // new box.
        new_box(e, kRunBox);
        if (grounded(e)) {
            dust_behind(e, kStandardDust, kBehindFeet);
            dust_behind(e, kStandardDust, kBehindFeet);
        }
        // The main dash, made in the same moment as the box so that the strike travels with it.
        slide(e, 20);
    },
    [](sys_entity& e) {  // 3
        ground_puff_4(e);
        e.e_blen = 0;
    },
    [](sys_entity& e) {  // 4
        frame(e, 3);
        ground_puff_4(e);
        slide_by(e, 0.35);
        e.e_mc_jump = 1;
        e.motion_blur = 1;
        speed_phase(e, kRunningAttack);
    },
    [](sys_entity& e) {  // 5
        // No ground test comes before this, so the move ends the same way on the ground and in the
        // air.
        settle(e);
        re_controll_key_atkreset(e);
    },
};

// --- air attack: moment 6 stands at time 7 and waits there in the air ---

constexpr TrailSettings air_trail(eng::Real tilt_y) {
    // Called with 40 and -40, which cross to form the slash. The signs of xscale and yscale are
    // the reverse of those in run_trail.
    return {.dx = 0,
            .dy = -15,
            .tilt_x = 60,
            .tilt_y = tilt_y,
            .angle = 120,
            .xscale = -1.15,
            .yscale = 1.15,
            .speed = 9,
            .sweep = 370,
            .direction = -1,
            .top_layer = kTrailTopLayer};
}
// Sets y_knock_air but no y_knock, so the latter keeps its default.
constexpr BoxSettings kAirBox = {.yoffset = 5,
                                 .xscale = 112,
                                 .yscale = 96,
                                 .shape = 1,
                                 .time = 12,
                                 .target_max = 7,
                                 .team = kTeamOthers,
                                 .damage = 1,
                                 .priority = 3,
                                 .x_knock = 6,
                                 .y_knock_air = 8,
                                 .motion = 10,
                                 .target_stiff = 8,
                                 .creater_stiff = 6,
                                 .effect = {8, 9},
                                 .sound = 102,
                                 .shake_y = 14};

// Once per airtime, down held and learned: Multi Shot.
void multi_shot_window(sys_entity& e, Press p) {
    // The tests stop at the first that fails, so attack_press is not even called while
    // e_skill_limit is set or down is not held. This function only reads e_skill_limit.
    if (e.e_skill_limit == 0 && e.key_input_down >= 1 && attack_press(e, p) &&
        learned(e, kSkillMultiShot))
        re_entity_skill_cast(e, kSkillMultiShot);
}

// Time 6 has no moment: the last one stands at 7, which leaves a longer gap after the last window
// at time 5.
constexpr std::array<eng::Real, 7> kAirTimes = {0, 1, 2, 3, 4, 5, 7};
constexpr std::array<MoveMoment, 7> kAirMoments = {
    [](sys_entity& e) {  // 0
        turn_by_held(e);
        show(e, kAirAttack, 0);
        wisp_shot(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        // The second and last chance to turn. It comes before the trails of this moment and the
        // box of the next, so both follow the new facing.
        turn_by_held(e);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice1);
        weapon_trail(e, air_trail(40));
        weapon_trail(e, air_trail(-40));
        // Comes before the first window at moment 3, so the reset does not fall between the
        // presses tested there.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        new_box(e, kAirBox);
    },
    [](sys_entity& e) { multi_shot_window(e, Press::or_auto); },  // 3
    [](sys_entity& e) { multi_shot_window(e, Press::fresh); },    // 4
    [](sys_entity& e) { multi_shot_window(e, Press::fresh); },    // 5
    [](sys_entity& e) {                                           // 6
        // In the air the timeline is sent back to this moment's own time, 7, so the test repeats
        // until the actor lands. Reading the time from the array keeps the jump right if the times
        // are changed.
        if (!grounded(e)) {
            jump_to(e, kAirTimes[6]);
            return;
        }
        // Reached only on the ground. The effects, run state and attack keys are cleaned up first,
        // because to_landing hands the actor to the landing move.
        drop_move_effects(e);
        clear_run(e);
        re_controll_key_atkreset(e);
        to_landing(e);
    },
};

}  // namespace

void pc2_running_air(MoveBook& book) {
    // The running attack is stored under the name ending in ad, the air attack under the one
    // ending in air. Times and moments have to come from the same move.
    book.fill("tl_pc_2_5_ad", kRunTimes, kRunMoments);
    book.fill("tl_pc_2_5_air", kAirTimes, kAirMoments);
}

}  // namespace vm
