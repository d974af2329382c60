// Character 0's three-step ground combo (and its double's): step 1 a back
// swing turning into a wide forward cut, step 2 a forward cut turning into a
// low back hit, step 3 a lunge with a high cut behind the head, a slam in
// front and a last low hit behind. Each step's window leads on; a step that
// gets no press settles to standing.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

// These numbers do several jobs: a step's own number goes to show and speed_phase, and the next
// step's number goes to combo_to. A changed value must therefore suit the sprite, the speed and
// the chain at once.
constexpr int kStep1 = 20;
constexpr int kStep2 = 21;
constexpr int kStep3 = 22;
// Moves and skills are numbered separately: combo_to takes a move number such as 26, learned takes
// a skill number such as 2. Both are plain int, so the compiler will not catch a mix-up.
constexpr int kUpperAttack = 26;
constexpr int kAdditionalAttack = 27;
constexpr int kSkillUpperAttack = 2;
// Rush Kick needs no move number here, because cast_rush_kick starts it without one.
constexpr int kSkillRushKick = 3;
constexpr int kSkillAdditionalAttack = 4;

constexpr int kSoundSwing = 100;
constexpr int kSoundStep1 = 1000;
constexpr int kSoundStep2 = 1001;
constexpr int kSoundLunge = 101;
constexpr int kSoundStep3 = 1003;

// --- step 1 ---

constexpr TrailSettings kStep1Trail = {.dx = 20,
                                       .dy = -10,
                                       .tilt_x = 70,
                                       .tilt_y = 0,
                                       .angle = 90,
                                       .xscale = 1.35,
                                       .yscale = -1.35,
                                       .speed = 7,
                                       .sweep = 360,
                                       .direction = 1};
// First only behind the actor and one target, then the wide cut in front
// for up to six more.
constexpr BoxSettings kStep1Back = {.xoffset = -62,
                                    .xscale = 62,
                                    .yscale = 48,
                                    .shape = 1,
                                    .time = 10,
                                    .target_max = 1,
                                    .team = kTeamOthers,
                                    .x_ignore = 1,
                                    .damage = 0.7,
                                    .priority = 3,
                                    .x_knock = 5,
                                    .x_knock_dir = -1,
                                    .y_knock_air = 5,
                                    .motion = 6,
                                    .target_stiff = 5,
                                    .creater_stiff = 3,
                                    .effect = {9, 8},
                                    .sound = 102,
                                    .shake_y = 5};
// Applied with rearm_box to the box that kStep1Back opened, so what is left out, such as the team,
// the priority, the x knock of 5 and the rest of the 10 ticks of life, carries over. x_ignore has
// to be written as 0 because the box still holds the 1 of the back swing. target_max counts for
// the whole box: one target hit behind leaves 7 - 1 = 6 for the front.
constexpr BoxSettings kStep1Front = {.xoffset = 96,
                                     .xscale = 96,
                                     .yscale = 64,
                                     .target_max = 7,
                                     .x_ignore = 0,
                                     .damage = 0.9,
                                     .x_knock_dir = 1,
                                     .effect = {8, 9}};

// Times and moments are paired by index. The array sizes are written out by hand, so a forgotten
// entry still compiles and leaves a time of 0 or an empty moment at the end; change both arrays
// together.
constexpr std::array<eng::Real, 9> kStep1Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Moments 3 and 4 strike, 6 and 7 listen for the next press, and 8 ends the step. In each of the
// three steps a single moment accepts Press::or_auto, here moment 6, while the other window
// moments ask for Press::fresh.
constexpr std::array<MoveMoment, 9> kStep1Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep1, 0);
        slide(e, -2);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2
        frame(e, 2);
        slide(e, 5);
        weapon_trail(e, kStep1Trail);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundStep1);
        // The ground test keeps the puff from appearing under an actor that is in mid-air.
        if (grounded(e)) feet_puff(e, 4);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        // new_box has to come before the rearm_box of moment 4, which reshapes this same box
        // instead of opening a second one.
        new_box(e, kStep1Back);
        // The attack keys are reset ahead of the windows at moments 6 and 7. Placed between or
        // after them, the reset would fall into the span in which presses are being read.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        slide_by(e, 0.75);
        rearm_box(e, kStep1Front);
        // e_mc_skill is raised at moment 0 in all three steps, but e_mc_jump comes later: at
        // moment 4 here, moment 2 in step 2 and moment 7 in step 3.
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        speed_phase(e, kStep1);
    },
    [](sys_entity& e) { combo_window(e, Press::or_auto, kStep2); },  // 6
    [](sys_entity& e) { combo_window(e, Press::fresh, kStep2); },    // 7
    [](sys_entity& e) { settle(e); },                                // 8
};

// --- step 2 ---

constexpr TrailSettings kStep2Trail = {.dx = -10,
                                       .dy = 0,
                                       .tilt_x = 60,
                                       .tilt_y = 20,
                                       .angle = 110,
                                       .xscale = -1.35,
                                       .yscale = 1.35,
                                       .speed = 7,
                                       .sweep = 360,
                                       .direction = -1};
// The cut in front, then one more target low behind.
constexpr BoxSettings kStep2Front = {.xoffset = 80,
                                     .yoffset = -10,
                                     .xscale = 80,
                                     .yscale = 70,
                                     .shape = 1,
                                     .time = 5,
                                     .target_max = 7,
                                     .team = kTeamOthers,
                                     .damage = 0.9,
                                     .priority = 3,
                                     .x_knock = 5,
                                     .x_knock_dir = 1,
                                     .y_knock_air = 8,
                                     .motion = 8,
                                     .target_stiff = 7,
                                     .creater_stiff = 5,
                                     .effect = {9, 8},
                                     .sound = 102,
                                     .shake_y = 10};
// The front cut's life of 5 is not extended, so the low hit lives on what is left when moment 3
// rearms the box; a wider gap between moments 2 and 3 would shorten it. The air knock of 8, the
// stiffness and the sound also stay. more_targets adds to the allowance, where target_max in
// kStep1Front sets a total.
constexpr BoxSettings kStep2Back = {.xoffset = -64,
                                    .yoffset = 20,
                                    .xscale = 64,
                                    .yscale = 48,
                                    .more_targets = 1,
                                    .x_ignore = 1,
                                    .damage = 0.7,
                                    .x_knock_dir = -1,
                                    .effect = {8, 9}};

// Up held: Upper Attack when learned; else Additional Attack when learned;
// step 3 otherwise.
int step2_follow_up(const sys_entity& e) {
    // Holding up decides the branch for good. An actor that has learned Additional Attack but not
    // Upper Attack gets step 3 (22) with up held, and Additional Attack (27) without it.
    if (e.key_input_up >= 1) return learned(e, kSkillUpperAttack) ? kUpperAttack : kStep3;
    return learned(e, kSkillAdditionalAttack) ? kAdditionalAttack : kStep3;
}

// Up is looked at only in the tick in which the press is accepted, so the player can still change
// the follow-up until then. Without a press nothing happens and the timeline runs on towards
// settle.
void step2_window(sys_entity& e, Press p) {
    if (attack_press(e, p)) combo_to(e, step2_follow_up(e));
}

constexpr std::array<eng::Real, 9> kStep2Times = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Both hits land early, at moments 2 and 3, which leaves four window moments, 4 to 7, against two
// in step 1.
constexpr std::array<MoveMoment, 9> kStep2Moments = {
    [](sys_entity& e) {  // 0
        show(e, kStep2, 0);
        slide(e, 4);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        weapon_trail(e, kStep2Trail);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundStep2);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        // The reset stands two moments before the first window at 4, so it does not touch the
        // presses read there.
        re_controll_key_atkreset(e);
        new_box(e, kStep2Front);
        slide(e, -2);
        if (grounded(e)) feet_puff(e, 4);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        slide_by(e, 0.75);
        rearm_box(e, kStep2Back);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        speed_phase(e, kStep2);
        // The window comes last in its moment, after the frame and the speed change, so nothing of
        // step 2 is applied on top of the move that combo_to starts.
        step2_window(e, Press::fresh);
    },
    [](sys_entity& e) { step2_window(e, Press::or_auto); },  // 5
    [](sys_entity& e) { step2_window(e, Press::fresh); },    // 6
    [](sys_entity& e) { step2_window(e, Press::fresh); },    // 7
    [](sys_entity& e) { settle(e); },                        // 8
};

// --- step 3 ---

constexpr TrailSettings kStep3Trail = {.dx = 30,
                                       .dy = 0,
                                       .tilt_x = 35,
                                       .tilt_y = 25,
                                       .angle = 120,
                                       .xscale = -1.35,
                                       .yscale = 1.5,
                                       .speed = 6,
                                       .sweep = 380,
                                       .direction = -1};
// The trail passes in front of the actor early, at phase 25.
constexpr eng::Real kStep3TrailSideSwitch = 25;
// A: the high cut behind the head, the one box of the move placed and
// tilted by its own left values; B: the slam in front, which throws an
// airborne target down and launches a grounded one; C: the last low hit
// behind, one more target and one more tick of life.
constexpr BoxSettings kStep3High = {.xoffset = {-40, 60},
                                    .yoffset = -104,
                                    .xscale = 64,
                                    .yscale = 40,
                                    .shape = 1,
                                    .angle = {-15, 35},
                                    .time = 11,
                                    .target_max = 1,
                                    .team = kTeamOthers,
                                    .x_ignore = 1,
                                    .damage = 1,
                                    .priority = 3,
                                    .x_knock = 6,
                                    .x_knock_dir = -1,
                                    .y_knock = 8,
                                    .motion = 7,
                                    .target_stiff = 7,
                                    .creater_stiff = 6,
                                    .effect = {8, 9},
                                    .sound = 102,
                                    .shake_y = 10};
// Time, team and priority stay those of kStep3High, while x_ignore and x_knock_dir are turned
// round for the front. The total of 8 includes the high cut's target: if that cut hit one, the
// slam has 7 left.
constexpr BoxSettings kStep3Slam = {.xoffset = 75,
                                    .yoffset = 16,
                                    .xscale = 65,
                                    .yscale = 110,
                                    .target_max = 8,
                                    .x_ignore = 0,
                                    .damage = 1.2,
                                    .x_knock = 10,
                                    .x_knock_dir = 1,
                                    .y_knock = 8,
                                    .y_knock_air = -15,
                                    .motion = 14,
                                    .target_stiff = 14,
                                    .creater_stiff = 12,
                                    .effect = 6,
                                    .sound = 103,
                                    .shake_y = 14};
// add_life stretches the life that kStep3High began with from 11 to 12 ticks. y_knock drops to 4,
// but y_knock_air is not set, so the slam's -15 stays and an airborne target is still thrown down
// by this last hit. Its motion, stiffness, sound and shake carry over too.
constexpr BoxSettings kStep3Low = {.xoffset = -36,
                                   .yoffset = 20,
                                   .xscale = 56,
                                   .yscale = 48,
                                   .more_targets = 1,
                                   .add_life = 1,
                                   .x_ignore = 1,
                                   .damage = 1,
                                   .x_knock = 8,
                                   .x_knock_dir = -1,
                                   .y_knock = 4,
                                   .effect = {8, 9}};
constexpr eng::Real kStep3Shake = 10;

// Rush Kick after a direction pressed within the last 20 ticks, facing
// the held direction; without one, or without the skill, step 3 runs on.
void rush_kick_window(sys_entity& e, Press p) {
    // The direction and the skill are checked only once a press is accepted. If either check fails
    // nothing is started, and a later window moment can still succeed.
    if (attack_press(e, p) && recent_direction(e) && learned(e, kSkillRushKick)) cast_rush_kick(e);
}

constexpr std::array<eng::Real, 11> kStep3Times = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// One box serves moments 4, 5 and 7, opened once and rearmed twice, so the order high, slam, low
// is fixed by what each setting inherits. The Rush Kick windows at 6 to 9 overlap the strikes: a
// press at moment 6 leaves the step before the low hit of moment 7.
constexpr std::array<MoveMoment, 11> kStep3Moments = {
    [](sys_entity& e) {
        show(e, kStep3, 0);
        e.e_mc_skill = 1;
    },                   // 0
    [](sys_entity& e) {  // 1
        frame(e, 1);
        if (grounded(e)) feet_puff(e, 4);
        slide(e, 3);
        feet_puff(e, 4, 10);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        re_sound_call(&e, kSoundLunge);
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        // weapon_trail can return null, so the side switch is written only when there is a trail.
        // Steps 1 and 2 ignore the result because they change nothing on it.
        if (eff_trail_slash* t = weapon_trail(e, kStep3Trail))
            t->depth_scale = kStep3TrailSideSwitch;
        re_sound_call(&e, kSoundStep3);
        e.motion_blur = 1;
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        // The lunge's speed is set here and cut by slide_by at moments 5 and 6: 14 becomes 7, then
        // 3.5, leaving friction aside.
        slide(e, 14);
        new_box(e, kStep3High);
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        slide_by(e, 0.5);
        rearm_box(e, kStep3Slam);
        if (grounded(e)) dust_behind(e, kStandardDust);
        // Last reset before the windows, one moment ahead of the first; a press made during the
        // wind-up has to be repeated to count as fresh.
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 6
        slide_by(e, 0.5);
        if (grounded(e)) stamp_puff(e, 10);
        // The shake is assigned to shared screen state, not added, so it replaces the value that
        // was there and a later writer replaces it in turn. It is set in the air as well, unlike
        // the dust around it.
        g2().shakescreen_y = kStep3Shake;
        if (grounded(e)) {
            dust_ahead(e, kStandardDust);
            dust_ahead(e, kStandardDust);
        }
        rush_kick_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 7
        frame(e, 6);
        // Here the speed change comes before the final hit is armed; in steps 1 and 2 it follows
        // both hits.
        speed_phase(e, kStep3);
        rearm_box(e, kStep3Low);
        e.e_mc_jump = 1;
        // The window follows rearm_box, so the low hit is already armed when a press at this
        // moment starts Rush Kick.
        rush_kick_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 8
        if (grounded(e)) {
            dust_behind(e, kStandardDust);
            dust_behind(e, kStandardDust);
        }
        rush_kick_window(e, Press::or_auto);
    },
    [](sys_entity& e) {  // 9
        // The actor returns to the step's first frame and drifts back while the last window is
        // still open.
        frame(e, 0);
        slide(e, -2);
        rush_kick_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 10
        // Step 3 resets the attack keys once more before settling, which steps 1 and 2 do not do
        // at their end.
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

// The moves are filed by name here, while the steps reach each other by number through combo_to,
// so a step's name and number must keep meaning the same move. The arrays have static storage and
// outlive the call.
void pc0_ground_combo(MoveBook& book) {
    book.fill("tl_pc_0_5_a0", kStep1Times, kStep1Moments);
    book.fill("tl_pc_0_5_a1", kStep2Times, kStep2Moments);
    book.fill("tl_pc_0_5_a2", kStep3Times, kStep3Moments);
}

}  // namespace vm
