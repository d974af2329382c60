// Character 0's air attack (and its double's), which waits in the air for the
// ground and whose window leads to Sword Press and Earth Boulder; and its
// running attack: a hit behind, a dash with a wide hit in front, a low hit
// behind, then it settles.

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

// The first two are motion numbers for show, show_sprite and speed_phase; the next two are skill
// numbers for learned and re_entity_skill_cast. They are separate numberings, though all are plain
// ints.
constexpr int kRunningAttack = 23;
constexpr int kAirAttack = 24;
constexpr int kSkillSwordPress = 5;
constexpr int kSkillEarthBoulder = 7;

constexpr int kSoundSwing = 100;
constexpr int kSoundLunge = 101;
constexpr int kSoundAirVoice = 1000;
constexpr int kSoundRunVoice = 1006;

constexpr eng::Real kPuffReach = 10;

// --- air attack ---

constexpr TrailSettings kAirTrail = {.dx = 30,
                                     .dy = 0,
                                     .tilt_x = -40,
                                     .tilt_y = 30,
                                     .angle = 45,
                                     .xscale = -1.3,
                                     .yscale = 1.3,
                                     .speed = 8,
                                     .sweep = 360,
                                     .direction = -1};
// A tall slash ahead, tilted with the facing.
constexpr BoxSettings kAirSlash = {.xoffset = 45,
                                   .xscale = 96,
                                   .yscale = 128,
                                   .shape = 1,
                                   .angle = 45,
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

// With down held: Sword Press on an attack press, else Earth Boulder on a
// jump press once per airtime, each when learned.
void air_window(sys_entity& e, Press p) {
    // Without down held neither skill can start, and the air attack just runs on to its landing
    // loop.
    if (e.key_input_down < 1) return;
    // p affects just the attack press: moment 4 passes Press::fresh and moment 5 Press::or_auto.
    // The jump press below is read straight from the input and is the same in both.
    if (attack_press(e, p)) {
        // The learned test sits inside the branch on purpose to note: an attack press with Sword
        // Press unlearned ends here, and a jump press in the same frame is not looked at.
        if (learned(e, kSkillSwordPress)) re_entity_skill_cast(e, kSkillSwordPress);
    } else if (e.key_input_jump_pressed >= 1 && e.e_skill_limit == 0 &&
               learned(e, kSkillEarthBoulder)) {
        re_entity_skill_cast(e, kSkillEarthBoulder);
    }
}

// Moment 6 stands at time 7 and goes back there until the ground.
constexpr std::array<eng::Real, 7> kAirTimes = {0, 1, 2, 3, 4, 5, 7};
// There is no moment at time 6, so the landing check starts two ticks after the last window.
// Moments 4 and 5 are the whole window for the two follow-up skills; once the loop at 7 begins,
// air_window is not called again.
constexpr std::array<MoveMoment, 7> kAirMoments = {
    [](sys_entity& e) {  // 0
        turn_by_held(e);
        show(e, kAirAttack, 0);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        // The last chance to turn, since no later moment reads the held direction. It comes before
        // the trail here and the slash box at moment 3, so both are made after the facing is
        // settled.
        turn_by_held(e);
        weapon_trail(e, kAirTrail);
    },
    [](sys_entity& e) {  // 2
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundAirVoice);
        speed_phase(e, kAirAttack);
    },
    [](sys_entity& e) {  // 3
        frame(e, 1);
        // The box has a time of 12 while the landing check begins four ticks later, so a low
        // attack can land with the box still out. Moment 6 drops it for that reason.
        new_box(e, kAirSlash);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) { air_window(e, Press::fresh); },    // 4
    [](sys_entity& e) { air_window(e, Press::or_auto); },  // 5
    [](sys_entity& e) {                                    // 6
        // Still in the air: go back to this moment's own time and look again. The return matters,
        // because without it the cleanup below would run, and the landing would start, in mid-air.
        if (!grounded(e)) {
            // Reads the target from the table, so moving the last entry of kAirTimes moves the
            // loop with it.
            jump_to(e, kAirTimes[6]);
            return;
        }
        // Reached once, on the ground. Box, trail and run are cleared before to_landing hands the
        // actor to another motion, so the attack leaves none of them behind it.
        drop_box(e);
        drop_trail(e);
        clear_run(e);
        re_controll_key_atkreset(e);
        to_landing(e);
    },
};

// --- running attack ---

// A: a hit behind for one target; B: the dash's wide hit in front, which
// pushes targets away from the actor on either side; C: one more target low
// behind and one more tick of life. A and C push their targets back past
// the actor.
constexpr BoxSettings kRunBehind = {.xoffset = -72,
                                    .xscale = 72,
                                    .yscale = 64,
                                    .shape = 1,
                                    .time = 12,
                                    .target_max = 1,
                                    .team = kTeamOthers,
                                    .x_ignore = 1,
                                    .damage = 1,
                                    .priority = 3,
                                    .x_knock = 8,
                                    .x_knock_dir = -1,
                                    .y_knock = 2,
                                    .y_knock_air = 5,
                                    .motion = 10,
                                    .target_stiff = 8,
                                    .creater_stiff = 8,
                                    .effect = 7,
                                    .sound = 103,
                                    .shake_x = 8};
// Passed to rearm_box, so it names no shape, time, team or priority; those come from kRunBehind,
// which made the box. x_ignore and x_knock_dir are spelled out as 0 against the 1 and -1 given
// there.
constexpr BoxSettings kRunDash = {.xoffset = 48,
                                  .xscale = 96,
                                  .yscale = 64,
                                  .target_max = 8,
                                  .x_ignore = 0,
                                  .damage = 1.2,
                                  .x_knock = 11,
                                  .x_knock_dir = 0,
                                  .y_knock = 2,
                                  .y_knock_air = 5,
                                  .motion = 12,
                                  .target_stiff = 10,
                                  .creater_stiff = 8,
                                  .shake_x = 16};
// Also for rearm_box. It extends what the box has, with more_targets and add_life, where
// kRunBehind set target_max and time outright. The -1 and the x_ignore of 1 return, undoing the
// zeros of kRunDash.
constexpr BoxSettings kRunLow = {.xoffset = -64,
                                 .yoffset = 20,
                                 .xscale = 82,
                                 .yscale = 48,
                                 .more_targets = 1,
                                 .add_life = 1,
                                 .x_ignore = 1,
                                 .damage = 1,
                                 .x_knock = 8,
                                 .x_knock_dir = -1,
                                 .y_knock = 2,
                                 .y_knock_air = 5,
                                 .motion = 10,
                                 .target_stiff = 8,
                                 .creater_stiff = 6,
                                 .shake_x = 8};

constexpr TrailSettings kRunTrail = {.dx = 0,
                                     .dy = -10,
                                     .tilt_x = 70,
                                     .tilt_y = 0,
                                     .angle = 30,
                                     .xscale = -1.5,
                                     .yscale = 1.5,
                                     .speed = 5,
                                     .sweep = 430,
                                     .direction = -1};
// The speed before the attack bonus; a bonus of 0.25 makes it 12 * 1.25 = 15.
constexpr eng::Real kRunDashSpeed = 12;
constexpr eng::Real kRunBlur = 30;
// The puffs fall on both sides whatever the facing.
constexpr EdgeSpan kRunDustSpan = {-50, 25};

constexpr std::array<eng::Real, 9> kRunTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// The three hits share one box: moment 2 makes it, moments 3 and 5 rearm it with new settings. So
// moment 2 must stay ahead of the other two, and a drop of the box between them would leave
// nothing to rearm.
constexpr std::array<MoveMoment, 9> kRunMoments = {
    [](sys_entity& e) {  // 0
        clear_run(e);
        show_sprite(e, kRunningAttack);
        slide_by(e, 0.75);
        // The ground is tested afresh at moments 0, 2, 4 and 5, since the actor moves throughout
        // and may have left the floor in between. Only the dust depends on it; the hits and the
        // dash go on in the air.
        if (grounded(e)) feet_puff(e, 4, kPuffReach);
        frame(e, 0);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        weapon_trail(e, kRunTrail);
        re_sound_call(&e, kSoundLunge);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        re_sound_call(&e, kSoundRunVoice);
        // Made with new_box, not rearm_box, because this is the first hit and the run starts
        // without a box of its own.
        new_box(e, kRunBehind);
        if (grounded(e)) {
            feet_puff(e, 4, kPuffReach);
            dust_both_edges(e, kSmallDust, kRunDustSpan, 2);
        }
        e.motion_blur = 1;
        // Raised for a single moment: moment 3 sets e_blen back to 0 as the dash starts, while
        // motion_blur stays on.
        e.e_blen = kRunBlur;
    },
    [](sys_entity& e) {  // 3
        frame(e, 3);
        e.e_blen = 0;
        // The bonus raises the dash speed itself, so a faster attacker also covers more ground per
        // tick: with a bonus of 0.5 the slide is 18 instead of 12.
        slide(e, kRunDashSpeed * (1 + attack_speed_bonus(e)));
        re_controll_key_atkreset(e);
        // Turns the hit from behind the actor to the front, xoffset -72 to 48, and opens it from
        // one target to eight.
        rearm_box(e, kRunDash);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        if (grounded(e)) {
            feet_puff(e, 4, kPuffReach);
            dust_both_edges(e, kStandardDust, kRunDustSpan, 2);
        }
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        slide_by(e, 0.5);
        if (grounded(e)) origin_puff(e, 4);
        // Comes after the slide has been cut down, so this last hit falls behind an actor that is
        // already slowing.
        rearm_box(e, kRunLow);
        small_edge_dust(e);
    },
    [](sys_entity& e) {  // 6
        frame(e, 6);
        speed_phase(e, kRunningAttack);
    },
    [](sys_entity& e) { re_controll_key_atkreset(e); },  // 7
    [](sys_entity& e) { settle(e); },                    // 8
};

}  // namespace

// Registers two separate timelines under two keys. Each pairs its own times with its own moments,
// 7 and 7 for the air attack, 9 and 9 for the running one.
void pc0_running_air(MoveBook& book) {
    book.fill("tl_pc_0_5_air", kAirTimes, kAirMoments);
    book.fill("tl_pc_0_5_ad", kRunTimes, kRunMoments);
}

}  // namespace vm
