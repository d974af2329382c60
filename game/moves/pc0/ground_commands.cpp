// Character 0's ground command moves (and its double's): Upper Attack, a
// rising cut in front that launches, widened over the actor, then a low hit
// behind that slams airborne targets down; Rush Kick, a dashing side kick
// whose window leads to the running attack; and Additional Attack, a wide
// fourth ground hit whose window leads to Rush Kick, Upper Attack or combo
// step 3.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

// Moves go by two numberings. The values 22 to 28 are what show, show_sprite, speed_phase and the
// combo calls take, while learned and the skill cast take the skill numbers below. Upper Attack is
// 26 in the first and 2 in the second. Both are plain int, so the compiler accepts a mix-up.
constexpr int kStep3 = 22;
constexpr int kRunningAttack = 23;
constexpr int kUpperAttack = 26;
constexpr int kAdditionalAttack = 27;
constexpr int kRushKick = 28;
constexpr int kSkillUpperAttack = 2;
constexpr int kSkillRushKick = 3;

constexpr int kSoundSwing = 100;
constexpr int kSoundSlashVoice = 1000;
constexpr int kSoundUpperVoice = 1005;
constexpr int kSoundDash = 105;
constexpr int kSoundKickVoice = 1007;
constexpr int kSoundKickStart = 10000;

constexpr eng::Real kPuffReach = 10;

// --- Upper Attack (skill 2) ---

constexpr TrailSettings kUpperTrail = {.dx = 10,
                                       .dy = -10,
                                       .tilt_x = 20,
                                       .tilt_y = 30,
                                       .angle = 340,
                                       .xscale = -1.35,
                                       .yscale = 1.35,
                                       .speed = 7,
                                       .sweep = 360,
                                       .direction = 1};
// A: the rising cut, only in front, launching; B: widened over the actor,
// still 8 targets in all; C: one more target low behind, slamming an
// airborne one down. The re-arms keep A's tilt.
constexpr BoxSettings kUpperRise = {.xoffset = 70,
                                    .yoffset = -20,
                                    .xscale = 60,
                                    .yscale = 140,
                                    .shape = 1,
                                    .angle = 35,
                                    .time = 10,
                                    .target_max = 8,
                                    .team = kTeamOthers,
                                    .x_ignore = -1,
                                    .damage = 1,
                                    .priority = 3,
                                    .x_knock = 4,
                                    .x_knock_air = 6,
                                    .x_knock_dir = 1,
                                    .y_knock = 18,
                                    .y_knock_air = 10,
                                    .motion = 10,
                                    .target_stiff = 8,
                                    .creater_stiff = 8,
                                    .effect = 6,
                                    .sound = 102,
                                    .shake_x = 14};
// The two zeros undo the rising cut's front-only -1 and its fixed push direction of 1, so targets
// on both sides of the actor come into reach.
constexpr BoxSettings kUpperWide = {
    .xoffset = 20, .xscale = 100, .yscale = 140, .x_ignore = 0, .x_knock_dir = 0, .shake_x = 14};
// Vertical signs run opposite ways: yoffset grows downward, so 50 puts this box low, while the
// knocks grow upward, so -14 drives an airborne target down where the rising cut's 10 lifts it.
// x_ignore and x_knock_dir swap sign against the rising cut because this box strikes behind.
constexpr BoxSettings kUpperLow = {.xoffset = -70,
                                   .yoffset = 50,
                                   .xscale = 60,
                                   .yscale = 70,
                                   .more_targets = 1,
                                   .x_ignore = 1,
                                   .damage = 0.6,
                                   .x_knock = 8,
                                   .x_knock_air = 0,
                                   .x_knock_dir = -1,
                                   .y_knock = 2,
                                   .y_knock_air = -14,
                                   .motion = 8,
                                   .target_stiff = 6,
                                   .creater_stiff = 6,
                                   .shake_x = 10};
// The two puffs start 25 to 50 px past the front edge.
constexpr EdgeSpan kUpperDustSpan = {25, 50};

// Entry n is the time of moment n in the table below, so both arrays must keep the same length and
// order. Raising a size without adding an entry still compiles and leaves a time of 0 at the end.
constexpr std::array<eng::Real, 10> kUpperTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The lambdas capture nothing, so whatever one moment leaves for a later one must sit on the
// entity or its box. The box is made at moment 3 and re-armed at 4 and 5, so neither re-arm can
// move ahead of it.
constexpr std::array<MoveMoment, 10> kUpperMoments = {
    [](sys_entity& e) {  // 0
        show(e, kUpperAttack, 0);
        slide(e, 5);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2
        frame(e, 2);
        weapon_trail(e, kUpperTrail);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundUpperVoice);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        new_box(e, kUpperRise);
        // Off the ground the dust is skipped, while the box made above strikes all the same. One
        // call makes one puff, so the repeated call is what gives the pair.
        if (grounded(e)) {
            dust_ahead(e, kStandardDust, kUpperDustSpan);
            dust_ahead(e, kStandardDust, kUpperDustSpan);
        }
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        rearm_box(e, kUpperWide);
        slide(e, -3);
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        rearm_box(e, kUpperLow);
    },
    [](sys_entity& e) { frame(e, 6); },  // 6
    [](sys_entity& e) {                  // 7
        // This table has no combo window, so the attack key reset can wait until after the last
        // re-arm. The other two moves reset at the strike, ahead of their windows.
        speed_phase(e, kUpperAttack);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) { frame(e, 0); },  // 8
    [](sys_entity& e) { settle(e); },    // 9
};

// --- Rush Kick (skill 3) ---

// The kick pushes targets the way the actor faces and lifts airborne ones.
constexpr BoxSettings kKick = {.xoffset = 35,
                               .xscale = 70,
                               .yscale = 64,
                               .shape = 1,
                               .time = 14,
                               .target_max = 7,
                               .team = kTeamOthers,
                               .damage = 0.5,
                               .priority = 3,
                               .x_knock = 10,
                               .x_knock_dir = 1,
                               .y_knock_air = 5,
                               .motion = 10,
                               .target_stiff = 8,
                               .creater_stiff = 6,
                               .effect = 0,
                               .sound = 107,
                               .shake_y = 12};
// The streak rides ahead of the kick, level, shooting forward.
constexpr StreakSettings kKickStreak = {.dx = 50,
                                        .dy = 25,
                                        .dir = {0, 180},
                                        .xscale = 1,
                                        .yscale = 1.2,
                                        .xscale_speed = 0.065,
                                        .yscale_speed = 0.1,
                                        .alpha_speed = 0.14,
                                        .acceleration = -4};
// Moment 3 starts the dash at 15 and moment 5 scales it by 0.5, to 7.5 if nothing else has changed
// it. The blur length drops over the same moments: 30, 15, then 0.
constexpr eng::Real kKickDash = 15;
constexpr eng::Real kKickBlur = 30;
constexpr eng::Real kKickBlurShort = 15;
// The two puffs start up to 50 px inside the back edge.
constexpr EdgeSpan kKickDustSpan = {0, 50};

constexpr std::array<eng::Real, 12> kKickTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The dash begins one moment before the kick box appears, so the actor is already moving when it
// strikes. Moments 6 to 10 test for the follow-up, with or_auto accepted just at 7, after a fresh
// press has had the first chance. If none leads on, the table runs to settle at 11.
constexpr std::array<MoveMoment, 12> kKickMoments = {
    [](sys_entity& e) {  // 0
        clear_run(e);
        show_sprite(e, kRushKick);
        slide_by(e, 0.75);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        if (grounded(e)) feet_puff(e, 4, kPuffReach);
    },
    [](sys_entity& e) { re_sound_call(&e, kSoundKickStart); },  // 2
    [](sys_entity& e) {                                         // 3
        slide(e, kKickDash);
        e.motion_blur = 1;
        e.e_blen = kKickBlur;
        if (grounded(e)) {
            dust_behind(e, kStandardDust, kKickDustSpan);
            dust_behind(e, kStandardDust, kKickDustSpan);
        }
        re_sound_call(&e, kSoundDash);
        streak(e, kKickStreak);
    },
    [](sys_entity& e) {  // 4
        if (grounded(e)) feet_puff(e, 4, kPuffReach);
        e.e_blen = kKickBlurShort;
        new_box(e, kKick);
        frame(e, 1);
        re_sound_call(&e, kSoundKickVoice);
        // This sits two moments ahead of the first window. Moved into moments 6 to 10, the reset
        // could wipe the very press the window is there to read.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 5
        slide_by(e, 0.5);
        // Blur length and blur flag go off together, before the window opens, so the running
        // attack doesn't begin with the kick's blur.
        e.e_blen = 0;
        e.motion_blur = 0;
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 6
        // This has to stay ahead of combo_window, which may hand the actor to the running attack;
        // a speed set for Rush Kick after that would land on the wrong move.
        speed_phase(e, kRushKick);
        combo_window(e, Press::fresh, kRunningAttack);
    },
    [](sys_entity& e) { combo_window(e, Press::or_auto, kRunningAttack); },  // 7
    [](sys_entity& e) { combo_window(e, Press::fresh, kRunningAttack); },    // 8
    [](sys_entity& e) { combo_window(e, Press::fresh, kRunningAttack); },    // 9
    [](sys_entity& e) { combo_window(e, Press::fresh, kRunningAttack); },    // 10
    [](sys_entity& e) { settle(e); },                                        // 11
};

// --- Additional Attack (skill 4) ---

constexpr TrailSettings kAdditionalTrail = {.dx = 20,
                                            .dy = 0,
                                            .tilt_x = -60,
                                            .tilt_y = 20,
                                            .angle = 130,
                                            .xscale = -1.4,
                                            .yscale = 1.4,
                                            .speed = 8,
                                            .sweep = 360,
                                            .direction = -1};
// A wide cut over both sides.
constexpr BoxSettings kAdditionalCut = {.xoffset = 32,
                                        .xscale = 144,
                                        .yscale = 64,
                                        .shape = 1,
                                        .time = 10,
                                        .target_max = 8,
                                        .team = kTeamOthers,
                                        .damage = 1,
                                        .priority = 3,
                                        .x_knock = 6,
                                        .y_knock_air = 6,
                                        .motion = 5,
                                        .target_stiff = 5,
                                        .creater_stiff = 4,
                                        .effect = {8, 9},
                                        .sound = 102,
                                        .shake_y = 6};

// A recent direction: Rush Kick when learned, else step 3, even with up
// held; else up: Upper Attack when learned; step 3 otherwise.
void additional_window(sys_entity& e, Press p) {
    // Without a press of the kind p allows, nothing below runs and the move carries on. With one,
    // each path makes exactly one call that starts a move, so the three windows differ just in the
    // press they accept.
    if (!attack_press(e, p)) return;
    if (recent_direction(e)) {
        // Rush Kick goes through cast_rush_kick, not combo_to, because it first turns the actor by
        // the held direction and then starts as a skill cast. With Upper Attack learned but not
        // Rush Kick, a recent direction plus up still gives step 3.
        if (learned(e, kSkillRushKick))
            cast_rush_kick(e);
        else
            combo_to(e, kStep3);
    } else if (e.key_input_up >= 1 && learned(e, kSkillUpperAttack)) {
        combo_to(e, kUpperAttack);
    } else {
        combo_to(e, kStep3);
    }
}

constexpr std::array<eng::Real, 9> kAdditionalTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kAdditionalMoments = {
    [](sys_entity& e) {  // 0
        show(e, kAdditionalAttack, 0);
        slide(e, -2);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2
        frame(e, 2);
        slide(e, 6);
        weapon_trail(e, kAdditionalTrail);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundSlashVoice);
        if (grounded(e)) feet_puff(e, 4);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        re_controll_key_atkreset(e);
        new_box(e, kAdditionalCut);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        // The two factors compound to 0.75 * 0.5 = 0.375, which brings the slide of 6 from moment
        // 2 down to 2.25. Dropping either call changes how far the cut carries the actor.
        slide_by(e, 0.75);
        slide_by(e, 0.5);
    },
    [](sys_entity& e) {  // 5
        speed_phase(e, kAdditionalAttack);
        additional_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 6
        // The image returns to 0 before the window is tested, since the window may start another
        // move whose opening image this would otherwise overwrite.
        frame(e, 0);
        additional_window(e, Press::or_auto);
    },
    [](sys_entity& e) { additional_window(e, Press::fresh); },  // 7
    [](sys_entity& e) { settle(e); },                           // 8
};

}  // namespace

// The turn comes first so that the cast starts out facing the held direction. The cast takes skill
// number 3, not move number 28. Nothing here tests whether the skill is learned; additional_window
// does that before it calls.
void cast_rush_kick(sys_entity& e) {
    turn_by_held(e);
    re_entity_skill_cast(e, kSkillRushKick);
}

// The timeline names don't follow the move numbers: c_0 holds move 26, c_1 move 28 and c_2_g move
// 27. The arrays are constexpr at namespace scope, so they last as long as the program does.
void pc0_ground_commands(MoveBook& book) {
    book.fill("tl_pc_0_5_c_0", kUpperTimes, kUpperMoments);
    book.fill("tl_pc_0_5_c_1", kKickTimes, kKickMoments);
    book.fill("tl_pc_0_5_c_2_g", kAdditionalTimes, kAdditionalMoments);
}

}  // namespace vm
