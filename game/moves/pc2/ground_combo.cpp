// Character 2's ground combo of blade slashes: step 1 a rising cut and a
// falling cut, step 2 a lunge with a high cut and a low cut, step 3 a dashing
// triple slash that hands over to the run-stop skid. Each step strikes with
// two boxes one after the other, the second a new box, so a target struck by
// the first can be struck again. Every step opens with the wisp shot. Step
// 1's window leads to Flurry Shot (down held) or step 2; step 2's to Upper
// Kick (up held), Flurry Shot (down held) or step 3. The command moves are
// only tested for being learned, never cast.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

// The step numbers serve twice: show and speed_phase take them for the running step, and combo_to
// takes them as the target of the next one. A changed number therefore has to fit both uses.
constexpr int kStep1 = 20;
constexpr int kStep2 = 21;
constexpr int kStep3 = 22;
constexpr int kUpperKick = 25;
constexpr int kFlurryShot = 26;
// These go only to learned. They are skill numbers, not move numbers, so Flurry Shot is tested as
// 61 but started through combo_to as 26.
constexpr int kSkillUpperKick = 60;
constexpr int kSkillFlurryShot = 61;

// The swing and voice numbers are played with re_sound_call, while the dash code goes through
// re_sound_control, so the two kinds cannot be swapped.
constexpr int kSoundSwing = 20002;
constexpr int kSoundVoice1 = 1200;
constexpr int kSoundVoice2 = 1201;
constexpr int kSoundVoice3 = 1202;
constexpr int kSoundCodeDash = 10014;

// The third layer of every blade trail of character 2.
constexpr int kTrailTopLayer = 252;
// Step 3 puts this into e_blen at moment 2 and sets e_blen back to 0 at moment 4.
constexpr eng::Real kBlur = 30;

constexpr TrailSettings blade_trail(TrailSettings t) {
    // Written after the caller's settings are copied in, so a top_layer given in the braces of a
    // trail is overwritten.
    t.top_layer = kTrailTopLayer;
    return t;
}

// Every blade box: round, 10 ticks, pushing targets away from the actor.
constexpr BoxSettings blade_box(BoxSettings b) {
    // These four are forced on every box passed through here, whatever the caller set. All other
    // fields pass unchanged, so a field named by neither side keeps the default of BoxSettings.
    b.shape = 1;
    b.time = 10;
    b.priority = 3;
    b.team = kTeamOthers;
    return b;
}

// The light cuts of steps 1 and 2: wide first, narrower second.
constexpr BoxSettings light_cut(BoxSettings b) {
    b.shake_y = 6;
    // Each light cut has 0.5, so a target struck by both boxes of a step takes 0.5 + 0.5 = 1 in
    // these units. Step 3 gives 0.2 + 1 = 1.2.
    b.damage = 0.5;
    b.target_max = 7;
    b.x_knock = 4;
    b.y_knock_air = 5;
    b.motion = 4;
    b.target_stiff = 4;
    b.creater_stiff = 3;
    return blade_box(b);
}

// Tests the ground at the moment of the call, so the moments can call it without a check of their
// own and show nothing in the air.
void ground_puff_4(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4);
}

// --- step 1 ---

constexpr TrailSettings kStep1Rising = blade_trail({.dx = 20,
                                                    .dy = 0,
                                                    .tilt_x = 70,
                                                    .tilt_y = -30,
                                                    .angle = 90,
                                                    .xscale = 1.2,
                                                    .yscale = -1.2,
                                                    .speed = 9,
                                                    .sweep = 320,
                                                    .direction = 1});
// Reverses the tilt_y of the rising trail, -30 to 30, and starts 20 higher, so the second sweep
// crosses the first instead of covering it.
constexpr TrailSettings kStep1Falling = blade_trail({.dx = 20,
                                                     .dy = -20,
                                                     .tilt_x = 70,
                                                     .tilt_y = 30,
                                                     .angle = 90,
                                                     .xscale = 1.2,
                                                     .yscale = -1.2,
                                                     .speed = 8,
                                                     .sweep = 320,
                                                     .direction = 1});
constexpr BoxSettings kBox1A =
    light_cut({.xoffset = 32, .xscale = 128, .yscale = 64, .effect = {8, 9}, .sound = 109});
// Keeps the offset, height, effects and sound of the first box; only xscale drops, from 128 to 88.
constexpr BoxSettings kBox1B =
    light_cut({.xoffset = 32, .xscale = 88, .yscale = 64, .effect = {8, 9}, .sound = 109});

// Down held with Flurry Shot learned: Flurry Shot, else step 2.
void step1_window(sys_entity& e, Press p) {
    // The press is the gate: the down key is read only once a press is accepted, so direction
    // alone never leaves the step.
    if (!attack_press(e, p)) return;
    // Both parts are needed. Down held without the skill learned falls through to step 2 rather
    // than blocking the combo.
    const bool flurry = e.key_input_down >= 1 && learned(e, kSkillFlurryShot);
    combo_to(e, flurry ? kFlurryShot : kStep2);
}

// Entry i is the time at which moment i of the next array runs, so the two must keep the same
// length and order, and an inserted moment needs its own time.
constexpr std::array<eng::Real, 9> kStep1Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kStep1Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep1, 0);
        // A short slide backwards that winds up the forward slide of 4 at moment 1.
        slide(e, -2);
        wisp_shot(e);
        // Set at moment 0 in all three steps. e_mc_jump comes later and differs: moment 3 here, 1
        // in step 2 and 6 in step 3.
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        slide(e, 4);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice1);
        ground_puff_4(e);
        // In this step each trail starts one moment before its box: this one at 1 with the box at
        // 2, the falling one at 2 with the box at 3.
        weapon_trail(e, kStep1Rising);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        new_box(e, kBox1A);
        weapon_trail(e, kStep1Falling);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        re_sound_call(&e, kSoundSwing);
        // The first box is set for 10 ticks and may still be there, so it is dropped before the
        // second is made. The new box is what lets the same target be struck again.
        drop_box(e);
        new_box(e, kBox1B);
        // Done before the first window at moment 4. Placed among the windows, it would fall
        // between the presses they test.
        re_controll_key_atkreset(e);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 4
        speed_phase(e, kStep1);
        // The windows run from moment 4 to 7. A fresh press is taken at each of them, the
        // automatic one only at moment 5. If none is accepted, moment 8 settles the actor and the
        // combo ends.
        step1_window(e, Press::fresh);
    },
    [](sys_entity& e) { step1_window(e, Press::or_auto); },  // 5
    [](sys_entity& e) { step1_window(e, Press::fresh); },    // 6
    [](sys_entity& e) { step1_window(e, Press::fresh); },    // 7
    [](sys_entity& e) { settle(e); },                        // 8
};

// --- step 2 ---

constexpr TrailSettings kStep2High = blade_trail({.dx = 0,
                                                  .dy = -20,
                                                  .tilt_x = 70,
                                                  .tilt_y = 30,
                                                  .angle = 90,
                                                  .xscale = 1.2,
                                                  .yscale = -1.2,
                                                  .speed = 9,
                                                  .sweep = 320,
                                                  .direction = -1});
// Undoes the tilt of the high cut, 30 to -30. Both trails of this step run in direction -1,
// against 1 in step 1.
constexpr TrailSettings kStep2Low = blade_trail({.dx = 0,
                                                 .dy = 0,
                                                 .tilt_x = 70,
                                                 .tilt_y = -30,
                                                 .angle = 90,
                                                 .xscale = 1.2,
                                                 .yscale = -1.2,
                                                 .speed = 8,
                                                 .sweep = 320,
                                                 .direction = -1});
// Gives no xoffset, unlike the other light cuts with their 32, and swaps the effect pair of step 1
// to {9, 8}.
constexpr BoxSettings kBox2A =
    light_cut({.xscale = 128, .yscale = 64, .effect = {9, 8}, .sound = 102});
constexpr BoxSettings kBox2B =
    light_cut({.xoffset = 32, .xscale = 88, .yscale = 64, .effect = {9, 8}, .sound = 109});

// First match wins: up with Upper Kick, down with Flurry Shot, else step 3.
int step2_follow_up(const sys_entity& e) {
    // With up and down both held and both skills learned, Upper Kick is chosen. With Upper Kick
    // not learned, the same keys fall through to the next test and give Flurry Shot.
    if (e.key_input_up >= 1 && learned(e, kSkillUpperKick)) return kUpperKick;
    if (e.key_input_down >= 1 && learned(e, kSkillFlurryShot)) return kFlurryShot;
    return kStep3;
}

void step2_window(sys_entity& e, Press p) {
    // The follow-up is worked out only after the press is accepted, so it uses the directions held
    // at that moment.
    if (attack_press(e, p)) combo_to(e, step2_follow_up(e));
}

constexpr std::array<eng::Real, 9> kStep2Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kStep2Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep2, 0);
        // The lunge: 6 forward at once, where step 1 first draws back.
        slide(e, 6);
        wisp_shot(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice2);
        ground_puff_4(e);
        // The box comes out together with its trail at moment 1, one moment earlier than the first
        // box of step 1.
        new_box(e, kBox2A);
        weapon_trail(e, kStep2High);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        re_sound_call(&e, kSoundSwing);
        // The same exchange as in step 1: the old box goes before the new one comes.
        drop_box(e);
        new_box(e, kBox2B);
        // Pulls back against the lunge as the second cut lands.
        slide(e, -3);
        re_controll_key_atkreset(e);
        weapon_trail(e, kStep2Low);
    },
    [](sys_entity& e) { frame(e, 3); },  // 3
    [](sys_entity& e) {                  // 4
        // Runs after both cuts are out and ahead of the first window. In this step the automatic
        // press counts at moment 6, one later than in step 1.
        speed_phase(e, kStep2);
        step2_window(e, Press::fresh);
    },
    [](sys_entity& e) { step2_window(e, Press::fresh); },    // 5
    [](sys_entity& e) { step2_window(e, Press::or_auto); },  // 6
    [](sys_entity& e) { step2_window(e, Press::fresh); },    // 7
    [](sys_entity& e) { settle(e); },                        // 8
};

// --- step 3 ---

constexpr TrailSettings kStep3First = blade_trail({.dx = 20,
                                                   .dy = 0,
                                                   .tilt_x = 70,
                                                   .tilt_y = 30,
                                                   .angle = 90,
                                                   .xscale = 1.2,
                                                   .yscale = -1.2,
                                                   .speed = 12,
                                                   .sweep = 160,
                                                   .direction = -1});
// The first two slashes sweep 160 each and turn in opposite directions; the third sweeps the full
// 320 with no tilt_y.
constexpr TrailSettings kStep3Second = blade_trail({.dx = 20,
                                                    .dy = 20,
                                                    .tilt_x = 70,
                                                    .tilt_y = -35,
                                                    .angle = 90,
                                                    .xscale = 1.3,
                                                    .yscale = -1.3,
                                                    .speed = 13,
                                                    .sweep = 160,
                                                    .direction = 1});
constexpr TrailSettings kStep3Third = blade_trail({.dx = 20,
                                                   .dy = 10,
                                                   .tilt_x = 70,
                                                   .tilt_y = 0,
                                                   .angle = 90,
                                                   .xscale = 1.3,
                                                   .yscale = -1.3,
                                                   .speed = 11,
                                                   .sweep = 320,
                                                   .direction = 1});
// Does not go through light_cut, so its hit values are all written out here. At 0.2 it is a weak
// opener for the finisher.
constexpr BoxSettings kBox3A = blade_box({.xscale = 128,
                                          .yscale = 64,
                                          .target_max = 8,
                                          .damage = 0.2,
                                          .x_knock = 4,
                                          .y_knock_air = 5,
                                          .motion = 6,
                                          .target_stiff = 6,
                                          .creater_stiff = 6,
                                          .effect = {8, 9},
                                          .sound = 109,
                                          .shake_y = 6});
// The finisher shows the same hit effect in both facings.
constexpr BoxSettings kBox3B = blade_box({.xoffset = 16,
                                          .xscale = 144,
                                          .yscale = 64,
                                          .target_max = 8,
                                          .damage = 1,
                                          .x_knock = 12,
                                          .y_knock = 8,
                                          .y_knock_air = 4,
                                          .motion = 14,
                                          .target_stiff = 14,
                                          .creater_stiff = 12,
                                          .effect = 7,
                                          .sound = 103,
                                          .shake_y = 16});
constexpr EdgeSpan kBehindFeet = {0, 50};
// The skid after the finisher starts with a push forward.
constexpr eng::Real kSkidPush = 2;

constexpr std::array<eng::Real, 9> kStep3Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kStep3Moments = {
    [](sys_entity& e) {  // 0
        // Frame 0 stays up through moments 1 and 2, since the next frame call is at moment 3.
        show(e, kStep3, 0);
        slide(e, 3);
        ground_puff_4(e);
        wisp_shot(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { re_sound_control(&e, kSoundCodeDash, 1, 1); },  // 1
    [](sys_entity& e) {                                                 // 2
        // One test covers the puff and both dusts. The trail, slide, blur and voice below it also
        // happen in the air.
        if (grounded(e)) {
            feet_puff(e, 4);
            dust_behind(e, kStandardDust, kBehindFeet);
            dust_behind(e, kStandardDust, kBehindFeet);
        }
        weapon_trail(e, kStep3First);
        slide(e, 12);
        // Blur is switched on in two fields that end apart: e_blen at moment 4, motion_blur at
        // moment 5.
        e.motion_blur = 1;
        e.e_blen = kBlur;
        re_sound_call(&e, kSoundVoice3);
    },
    [](sys_entity& e) {  // 3
        frame(e, 1);
        re_sound_call(&e, kSoundSwing);
        weapon_trail(e, kStep3Second);
    },
    [](sys_entity& e) {  // 4
        frame(e, 2);
        re_sound_call(&e, kSoundSwing);
        weapon_trail(e, kStep3Third);
        e.e_blen = 0;
        // The first strike waits for the third trail, so the two trails before it are only for
        // show.
        new_box(e, kBox3A);
    },
    [](sys_entity& e) {  // 5
        frame(e, 3);
        ground_puff_4(e);
        slide_by(e, 0.5);
        // Drops the opener one moment after it appeared and replaces it with the finisher.
        drop_box(e);
        new_box(e, kBox3B);
        e.motion_blur = 0;
        speed_phase(e, kStep3);
    },
    [](sys_entity& e) { e.e_mc_jump = 1; },              // 6
    [](sys_entity& e) { re_controll_key_atkreset(e); },  // 7
    [](sys_entity& e) {                                  // 8: over an edge too
        // Added to the speed left over from the dash, not put in its place. The facing gives the
        // sign: at -1 the push is 2 * -1 = -2. It comes before to_skid so that the skid starts
        // with it.
        e.sspeed += kSkidPush * facing(e);
        to_skid(e);
    },
};

}  // namespace

void pc2_ground_combo(MoveBook& book) {
    // The names end in a0, a1 and a2 for steps 1, 2 and 3. Each call must pair the times and
    // moments of the same step.
    book.fill("tl_pc_2_5_a0", kStep1Times, kStep1Moments);
    book.fill("tl_pc_2_5_a1", kStep2Times, kStep2Moments);
    book.fill("tl_pc_2_5_a2", kStep3Times, kStep3Moments);
}

}  // namespace vm
