// Character 1's ground combo: step 1 a back swing turning into a wide
// forward cut, step 2 a lunge with a rising cut, step 3 a lunge with a wide
// cut in front and a hit behind. Step 2's window branches to the Upper
// Attack (up held) or the extra ground step, whose own window leads to the
// Upper Attack or step 3. The command moves are only tested for being
// learned, never cast. A step that gets no press settles to standing.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

// Five move tables that pass control to one another through numbered combo targets. A table opens
// by showing its sprite and setting e_mc_skill, strikes with a box made by new_box, which some
// moves change afterwards with rearm_box, and ends by settling the actor. Step 1 can lead to step
// 2; step 2 and the extra step pick their follow-up from the up key and the learned skills; step 3
// and the Upper Attack have no window and end the chain. The moments share state through the
// entity alone, so the box and the trail must be made before a later moment alters them.
constexpr int kStep1 = 20;
constexpr int kStep2 = 21;
constexpr int kStep3 = 22;
// Move numbers are used for showing the move, for its speed phase and as combo targets. They are
// separate from the skill numbers below: the Upper Attack is move 26 but skill 30, and learned()
// must be given the skill.
constexpr int kUpperAttack = 26;
constexpr int kExtraStep = 27;
constexpr int kSkillUpperAttack = 30;
constexpr int kSkillAdditionalAttack = 33;

// A swing plays one of the first two sounds together with one of the three voices. The sound of a
// hit is set apart from these, in the box's own sound field.
constexpr int kSoundSwing = 100;
constexpr int kSoundLunge = 101;
constexpr int kSoundVoiceShort = 1100;
constexpr int kSoundVoice = 1101;
constexpr int kSoundVoiceLong = 1102;

// --- step 1 ---

constexpr TrailSettings kStep1Trail = {.dx = 20,
                                       .dy = 0,
                                       .tilt_x = 70,
                                       .tilt_y = 30,
                                       .angle = 90,
                                       .xscale = 1.35,
                                       .yscale = -1.4,
                                       .speed = 8,
                                       .sweep = 320,
                                       .direction = 1};
// The back swing strikes one target on either side; the re-arm, in front
// only, up to six more.
constexpr BoxSettings kStep1Back = {.xoffset = -62,
                                    .xscale = 62,
                                    .yscale = 48,
                                    .shape = 1,
                                    .time = 10,
                                    .target_max = 1,
                                    .team = kTeamOthers,
                                    .x_ignore = 0,
                                    .damage = 0.7,
                                    .priority = 3,
                                    .x_knock = 4,
                                    .x_knock_dir = -1,
                                    .y_knock_air = 5,
                                    .motion = 6,
                                    .target_stiff = 6,
                                    .creater_stiff = 4,
                                    .effect = {9, 8},
                                    .sound = 102,
                                    .shake_y = 5};
// Changes the box that kStep1Back opened, so it can't stand alone: team, time, shape and priority
// are given only there. The target limit is a running total, which is why it reads 7: one target
// struck by the back swing leaves six. In these boxes x_ignore 0 strikes on both sides, -1 in
// front only and 1 behind only.
constexpr BoxSettings kStep1Front = {.xoffset = 96,
                                     .xscale = 96,
                                     .yscale = 64,
                                     .target_max = 7,
                                     .x_ignore = -1,
                                     .damage = 0.9,
                                     .x_knock_dir = 1,
                                     .effect = {8, 9},
                                     .shake_x = 6};

// Entry i is the time of moment i, so the two arrays must grow together. A list shorter than its
// declared size still compiles, and the entries left over become zero times or empty moments.
constexpr std::array<eng::Real, 8> kStep1Times = {0, 1, 2, 3, 4, 5, 6, 7};
// The back swing strikes in moment 2 and the forward cut in moment 3, then the window to step 2 is
// open in moments 5 and 6.
constexpr std::array<MoveMoment, 8> kStep1Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep1, 0);
        // A negative slide draws the actor back and a positive one carries it ahead, so this is a
        // short wind-up before the step of 4 in the next moment.
        slide(e, -2);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        slide(e, 4);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice);
        // The ground test is made at this very moment, so an actor that is in the air by now
        // raises no puff.
        if (grounded(e)) feet_puff(e, 4);
        weapon_trail(e, kStep1Trail);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        new_box(e, kStep1Back);
        // Resets the attack keys ahead of the first window moment. Placed inside the window, it
        // would run between the tests for a press.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        // Needs the box made one moment earlier; it changes that box and doesn't open a second
        // one.
        rearm_box(e, kStep1Front);
        // Unlike e_mc_skill, which is set at the start, e_mc_jump is set in all five tables in a
        // moment that also opens or re-arms a box. Moving it earlier would set it before that
        // strike.
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        speed_phase(e, kStep1);
    },
    [](sys_entity& e) {  // 5
        frame(e, 6);
        // The window takes or_auto in this one moment and fresh presses alone in the next. The
        // windows of step 2 and the extra step likewise have a single or_auto moment.
        combo_window(e, Press::or_auto, kStep2);
    },
    [](sys_entity& e) { combo_window(e, Press::fresh, kStep2); },  // 6
    [](sys_entity& e) { settle(e); },                              // 7
};

// --- step 2 ---

// The rising streak ahead of the lunge.
constexpr StreakSettings kStep2Streak = {.dx = 100,
                                         .dy = 50,
                                         .dir = {0, 180},
                                         .xscale = 1,
                                         .yscale = 1.2,
                                         .xscale_speed = 0.065,
                                         .yscale_speed = 0.1,
                                         .alpha_speed = 0.14,
                                         .acceleration = -5};

// One box does all the work of this step, with no re-arm after it, so the limit of 8 covers the
// whole move and every field it needs must be given here.
constexpr BoxSettings kStep2Cut = {.xoffset = 80,
                                   .yoffset = 28,
                                   .xscale = 90,
                                   .yscale = 56,
                                   .shape = 1,
                                   .time = 8,
                                   .target_max = 8,
                                   .team = kTeamOthers,
                                   .damage = 0.9,
                                   .priority = 3,
                                   .x_knock = 7,
                                   .x_knock_dir = 1,
                                   .y_knock_air = 5,
                                   .motion = 5,
                                   .target_stiff = 5,
                                   .creater_stiff = 4,
                                   .effect = 7,
                                   .sound = 109,
                                   .shake_y = 10};

// Up held: the Upper Attack when learned, else step 3; without up the
// extra ground step when learned, else step 3.
int step2_follow_up(const sys_entity& e) {
    // Holding up rules out the extra step even when the Upper Attack isn't learned. With skill 33
    // alone, up held gives step 3 (22) and up released gives the extra step (27); with skill 30 as
    // well, up held gives 26.
    if (e.key_input_up >= 1) return learned(e, kSkillUpperAttack) ? kUpperAttack : kStep3;
    return learned(e, kSkillAdditionalAttack) ? kExtraStep : kStep3;
}

// The follow-up is chosen when the press is accepted, so it is the state of the up key in that
// moment that counts, not its state when the step began. Without a press nothing changes, and the
// next window moment tries again.
void step2_window(sys_entity& e, Press p) {
    if (attack_press(e, p)) combo_to(e, step2_follow_up(e));
}

// Nine moments here against eight in step 1, because the window is tested in four of them, 4 to 7,
// before the step settles in 8.
constexpr std::array<eng::Real, 9> kStep2Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kStep2Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep2, 0);
        slide(e, -4);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice);
        // The lunge proper: 10 ahead after the 4 back of moment 0, made two moments before the cut
        // so that the actor is already moving when the box opens.
        slide(e, 10);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        streak(e, kStep2Streak);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        new_box(e, kStep2Cut);
        // The window opens in the very next moment, so this is the last place where the reset
        // still comes before all of its tests.
        re_controll_key_atkreset(e);
        e.e_mc_jump = 1;
        slide(e, 1);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        // The speed phase is set before the window is tested. The other way round, step 2's own
        // phase would be applied after a press had already sent the actor to another move.
        speed_phase(e, kStep2);
        step2_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        // The phase is set a second time, which no other table here does, and again ahead of the
        // window test. This is also the window's one or_auto moment; those around it take fresh
        // presses.
        speed_phase(e, kStep2);
        step2_window(e, Press::or_auto);
    },
    [](sys_entity& e) { step2_window(e, Press::fresh); },  // 6
    [](sys_entity& e) { step2_window(e, Press::fresh); },  // 7
    [](sys_entity& e) { settle(e); },                      // 8
};

// --- step 3 ---

constexpr TrailSettings kStep3Trail = {.dx = 20,
                                       .dy = -20,
                                       .tilt_x = 40,
                                       .tilt_y = 20,
                                       .angle = 180,
                                       .xscale = -1.7,
                                       .yscale = 0.9,
                                       .speed = 6,
                                       .sweep = 360,
                                       .direction = -1};
// The trail passes in front of the actor early, at phase 25, and speeds up
// with the strike.
constexpr eng::Real kStep3TrailSideSwitch = 25;
// Replaces the speed of 6 from kStep3Trail once the strike begins, so the sweep runs half as fast
// again from then on.
constexpr eng::Real kStep3TrailStrikeSpeed = 9;
// Written to e_blen for the single moment before the strike. The strike sets e_blen back to 0,
// while motion_blur stays on for two moments more.
constexpr eng::Real kStep3Blur = 30;
// The wide cut in front, then behind; at most eight targets over both.
constexpr BoxSettings kStep3Front = {.xoffset = 90,
                                     .yoffset = -8,
                                     .xscale = 90,
                                     .yscale = 72,
                                     .shape = 1,
                                     .time = 10,
                                     .target_max = 8,
                                     .team = kTeamOthers,
                                     .x_ignore = 0,
                                     .damage = 1.2,
                                     .priority = 3,
                                     .x_knock = 10,
                                     .x_knock_dir = 1,
                                     .y_knock = 8,
                                     .y_knock_air = 4,
                                     .motion = 14,
                                     .target_stiff = 14,
                                     .creater_stiff = 12,
                                     .effect = 7,
                                     .sound = 103,
                                     .shake_y = 16};
// The limit repeats the front cut's 8 and isn't raised, because it counts both halves: if the
// front cut struck five, three are left for this one. The push is reversed to match the side, and
// x_ignore turns from both sides to behind only.
constexpr BoxSettings kStep3Back = {.xoffset = -74,
                                    .yoffset = -8,
                                    .xscale = 74,
                                    .yscale = 72,
                                    .target_max = 8,
                                    .x_ignore = 1,
                                    .damage = 1,
                                    .x_knock = 10,
                                    .x_knock_dir = -1,
                                    .y_knock = 6,
                                    .y_knock_air = 4,
                                    .motion = 10,
                                    .target_stiff = 10,
                                    .creater_stiff = 8,
                                    .sound = 102,
                                    .shake_y = 12};

constexpr std::array<eng::Real, 8> kStep3Times = {0, 1, 2, 3, 4, 5, 6, 7};
// No moment here tests for a press, so step 3 always runs on to settling unless something outside
// the table ends it.
constexpr std::array<MoveMoment, 8> kStep3Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep3, 0);
        slide(e, -4);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        slide(e, 3);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        // Two values are switched on together but cleared apart: e_blen in moment 3 and
        // motion_blur in moment 5. A change to this table has to keep both clearing moments, or
        // the value would outlast the strike.
        e.motion_blur = 1;
        e.e_blen = kStep3Blur;
        re_sound_call(&e, kSoundLunge);
        re_sound_call(&e, kSoundVoiceLong);
        if (grounded(e)) feet_puff(e, 4);
        // The trail may not have been made, so the pointer is tested before its switch point is
        // overridden.
        if (eff_trail_slash* t = weapon_trail(e, kStep3Trail))
            t->depth_scale = kStep3TrailSideSwitch;
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        e.e_blen = 0;
        // The longest slide in the combo, in the same moment as the front cut, so the box opens as
        // the actor surges ahead.
        slide(e, 13);
        new_box(e, kStep3Front);
        // The pointer from moment 2 was local to that lambda, so the trail is looked up again
        // through the entity. It may be gone by now, and then the speed change is skipped.
        if (eff_trail_slash* t = kept_trail(e)) t->effect_speed = kStep3TrailStrikeSpeed;
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        // Turns the front cut's box to the rear. It has to follow new_box by a moment, or the
        // front cut would have no time of its own.
        rearm_box(e, kStep3Back);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        e.motion_blur = 0;
        slide(e, 1);
    },
    [](sys_entity& e) {  // 6
        frame(e, 6);
        speed_phase(e, kStep3);
    },
    [](sys_entity& e) {  // 7
        settle(e);
        // The reset comes at the very end here, since no window in this step depends on it. The
        // steps that do have a window reset before it opens.
        re_controll_key_atkreset(e);
    },
};

// --- the extra ground step (skill 33's ground half) ---

constexpr TrailSettings kExtraTrail = {.dx = 35,
                                       .dy = 0,
                                       .tilt_x = 40,
                                       .tilt_y = -25,
                                       .angle = 160,
                                       .xscale = -1.4,
                                       .yscale = 1.4,
                                       .speed = 10,
                                       .sweep = 200,
                                       .direction = -1};
// The rising cut behind the head strikes one target behind; the re-arm, on
// both sides, up to six more. Tilted through both.
constexpr BoxSettings kExtraBack = {.xoffset = -32,
                                    .yoffset = -56,
                                    .xscale = 64,
                                    .yscale = 48,
                                    .shape = 1,
                                    .angle = 35,
                                    .time = 10,
                                    .target_max = 1,
                                    .team = kTeamOthers,
                                    .x_ignore = 1,
                                    .damage = 1,
                                    .priority = 3,
                                    .x_knock = 4,
                                    .x_knock_dir = -1,
                                    .y_knock_air = 5,
                                    .motion = 8,
                                    .target_stiff = 8,
                                    .creater_stiff = 7,
                                    .effect = 6,
                                    .sound = 102,
                                    .shake_y = 6};
// Again a running limit: the one target struck behind leaves six of the 7. The angle isn't given,
// so the 35 degrees of kExtraBack stay in force; set it here if the two cuts should ever differ.
// Effect and sound are likewise given only in the first box.
constexpr BoxSettings kExtraFront = {.xoffset = 96,
                                     .yoffset = -12,
                                     .xscale = 96,
                                     .yscale = 96,
                                     .target_max = 7,
                                     .x_ignore = 0,
                                     .damage = 1,
                                     .x_knock = 4,
                                     .x_knock_dir = 1,
                                     .y_knock_air = 5,
                                     .motion = 9,
                                     .target_stiff = 9,
                                     .creater_stiff = 7,
                                     .shake_y = 6};

// Differs from step 2's window in never offering the extra step again, so the chain can't loop. Up
// held with skill 30 learned gives 26; any other accepted press gives 22, including up held
// without the skill.
void extra_step_window(sys_entity& e, Press p) {
    if (!attack_press(e, p)) return;
    const bool upper = e.key_input_up >= 1 && learned(e, kSkillUpperAttack);
    combo_to(e, upper ? kUpperAttack : kStep3);
}

constexpr std::array<eng::Real, 10> kExtraTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The strikes fall in moments 3 and 4 and the window in 6 to 8, which leaves moment 5 for the
// speed phase alone.
constexpr std::array<MoveMoment, 10> kExtraMoments = {
    [](sys_entity& e) {  // 0
        show(e, kExtraStep, 0);
        slide(e, -3);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2
        frame(e, 2);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoiceShort);
        if (grounded(e)) feet_puff(e, 4);
        // The trail starts one moment before the first cut and is left as its settings made it,
        // unlike step 3's, which is changed on the way.
        weapon_trail(e, kExtraTrail);
        slide(e, 6);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        new_box(e, kExtraBack);
        // Done with the first cut, three moments before the window is first tested.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        slide(e, 1);
        // Follows the rear cut by one moment and moves its box to the front, turning the push from
        // backward to forward.
        rearm_box(e, kExtraFront);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        speed_phase(e, kExtraStep);
    },
    [](sys_entity& e) {  // 6
        frame(e, 6);
        extra_step_window(e, Press::or_auto);
    },
    [](sys_entity& e) { extra_step_window(e, Press::fresh); },  // 7
    [](sys_entity& e) { extra_step_window(e, Press::fresh); },  // 8
    [](sys_entity& e) { settle(e); },                           // 9
};

// --- Upper Attack (skill 30) ---

constexpr TrailSettings kUpperTrail = {.dx = 10,
                                       .dy = -10,
                                       .tilt_x = 20,
                                       .tilt_y = -20,
                                       .angle = 80,
                                       .xscale = -1.35,
                                       .yscale = 1.35,
                                       .speed = 9,
                                       .sweep = 240,
                                       .direction = 1};
// The launcher in front, widened over the actor, then one more target low
// behind, which an airborne one is driven down from.
constexpr BoxSettings kUpperLaunch = {.xoffset = 70,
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
                                      .shake_y = 14};
// A partial change to the launcher's box: it moves the centre from 70 to 20 and widens it from 60
// to 100 so that both sides are reached. Damage and target limit aren't given, so they are the
// launcher's, and changing them there changes this phase too.
constexpr BoxSettings kUpperWide = {
    .xoffset = 20, .xscale = 100, .yscale = 140, .x_ignore = 0, .x_knock_dir = 0, .shake_x = 14};
// Uses more_targets, which adds to the limit, where the other re-arms give a new total. The zero
// for x_knock_air has to be written out, because the launcher set it to 6. An airborne enemy gets
// 10 upward from the launcher but -14, downward, from this cut.
constexpr BoxSettings kUpperLow = {.xoffset = -70,
                                   .yoffset = 40,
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

constexpr std::array<eng::Real, 9> kUpperTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<MoveMoment, 9> kUpperMoments = {
    [](sys_entity& e) {  // 0
        // show_sprite takes no frame number, so frame 0 is chosen by its own call below; the other
        // four moves do both at once with show.
        show_sprite(e, kUpperAttack);
        slide(e, 5);
        frame(e, 0);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        weapon_trail(e, kUpperTrail);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice);
        frame(e, 1);
        // The launcher opens in moment 1, together with its trail and sounds, earlier than the
        // first strike of any other move here.
        new_box(e, kUpperLaunch);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        rearm_box(e, kUpperWide);
        // Each call makes one puff, hence the pair. The ground is tested here and not at the
        // start, so the dust depends on where the actor is after the launcher has opened.
        if (grounded(e)) {
            dust_ahead(e, kStandardDust, kUpperDustSpan);
            dust_ahead(e, kStandardDust, kUpperDustSpan);
        }
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        // The third phase of the same box, now behind the actor, while the slide below draws the
        // actor back toward that side.
        rearm_box(e, kUpperLow);
        slide(e, -3);
    },
    [](sys_entity& e) { frame(e, 4); },  // 4
    [](sys_entity& e) { frame(e, 5); },  // 5
    [](sys_entity& e) {                  // 6
        frame(e, 6);
        // Comes after all three phases of the box. No window follows, so a press made during the
        // Upper Attack leads to no further step from this table.
        re_controll_key_atkreset(e);
        speed_phase(e, kUpperAttack);
    },
    [](sys_entity& e) { frame(e, 7); },  // 7
    [](sys_entity& e) { settle(e); },    // 8
};

}  // namespace

// Combo targets are numbers such as 21, while the book is filled by string key, so a new step
// needs both a number for the windows to jump to and an entry here. Each key must be paired with
// the times and moments of the same move, since two moves with equally long tables could be
// swapped without a compile error.
void pc1_ground_combo(MoveBook& book) {
    book.fill("tl_pc_1_5_a0", kStep1Times, kStep1Moments);
    book.fill("tl_pc_1_5_a1", kStep2Times, kStep2Moments);
    book.fill("tl_pc_1_5_a2", kStep3Times, kStep3Moments);
    book.fill("tl_pc_1_5_c_3_g", kExtraTimes, kExtraMoments);
    book.fill("tl_pc_1_5_c_0", kUpperTimes, kUpperMoments);
}

}  // namespace vm
