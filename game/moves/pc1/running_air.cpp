// Character 1's moves from a run and in the air: the running attack (a dash
// with two strikes) whose window leads to Sting Kick, a dashing knee kick
// that ends in the skid; the air attack and the second air attack, which wait
// in the air until landing and whose windows lead to Axe Heel, the second air
// attack or the Double jump; the Double jump; and Axe Heel, a dive kick that
// bounces off the first enemy it strikes.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

constexpr int kRunningAttack = 23;
constexpr int kAirAttack = 24;
constexpr int kAxeHeel = 25;
constexpr int kSecondAirAttack = 28;
constexpr int kStingKick = 29;
constexpr int kDoubleJump = 43;
constexpr int kSkillStingKick = 31;
constexpr int kSkillAxeHeel = 32;
constexpr int kSkillAdditionalAttack = 33;
constexpr int kSkillDoubleJump = 36;

// The value double_jump_test gives e_stand when the Double jump begins.
constexpr eng::Real kActing = 5;

constexpr int kSoundSwing = 100;
constexpr int kSoundDash = 105;
constexpr int kSoundVoiceShort = 1100;
constexpr int kSoundVoice = 1101;
constexpr int kSoundKickStart = 10000;
constexpr int kSoundCodeAxeVoice = 1109;
constexpr int kSoundCodeDive = 10027;
constexpr int kSoundCodeDoubleJump = 203;
constexpr int kEffectCastFlash = 1022;

// Blur length for the fast part of the running attack and of Sting Kick. Each sets it with the big
// slide and puts it back to 0 in the next moment.
constexpr eng::Real kBlur = 30;
constexpr eng::Real kPuffReach = 10;

// The run is over: no double tap pending, the walking top speed.
void end_run(sys_entity& e) {
    // Both ground moves call this in their first moment. The air moves leave the run's values in
    // place until they land, so the run's top speed lasts through the air.
    e.temp_double_key = 0;
    e.ratio_sspeed = 1;
}

// --- running attack ---

// The first strike pushes every target forward without lifting it; the
// second, a new box that can strike them again, widens on its re-arm.
constexpr BoxSettings kRunFirst = {.xoffset = 60,
                                   .yoffset = 24,
                                   .xscale = 60,
                                   .yscale = 48,
                                   .shape = 1,
                                   .time = 10,
                                   .target_max = 8,
                                   .team = kTeamOthers,
                                   .damage = 0.4,
                                   .priority = 3,
                                   .x_knock = 10,
                                   .x_knock_dir = 1,
                                   .y_knock_air = 0,
                                   .motion = 9,
                                   .target_stiff = 8,
                                   .creater_stiff = 7,
                                   .effect = 7,
                                   .sound = 102,
                                   .shake_y = 10};
// Twice the first strike's damage: a target caught by both takes 0.4 + 0.8 = 1.2. Its y_knock of 2
// lifts a grounded target a little, which the first strike does not.
constexpr BoxSettings kRunSecond = {.xoffset = 60,
                                    .yoffset = 24,
                                    .xscale = 80,
                                    .yscale = 48,
                                    .shape = 1,
                                    .time = 12,
                                    .target_max = 8,
                                    .team = kTeamOthers,
                                    .x_ignore = -1,
                                    .damage = 0.8,
                                    .priority = 3,
                                    .x_knock = 8,
                                    .x_knock_dir = 1,
                                    .y_knock = 2,
                                    .y_knock_air = 5,
                                    .motion = 12,
                                    .target_stiff = 10,
                                    .creater_stiff = 8,
                                    .effect = 7,
                                    .sound = 103,
                                    .shake_y = 10};
// Applied one moment after the second box is made: the box moves from 60 to 80 ahead and its
// xscale grows from 80 to 96, while yscale stays at 48.
constexpr BoxSettings kRunSecondWide = {.xoffset = 80, .xscale = 96, .yscale = 48};

// The streak ahead of the dash, rising a little.
constexpr StreakSettings kRunStreak = {.dx = 100,
                                       .dy = 60,
                                       .dir = {10, 170},
                                       .xscale = 1,
                                       .yscale = 1.2,
                                       .xscale_speed = 0.065,
                                       .yscale_speed = 0.1,
                                       .alpha_speed = 0.14,
                                       .acceleration = -5};

// Sting Kick when learned; else the press is dropped (with auto fire taken,
// the auto flag too) and the move runs on to settle.
void sting_kick_window(sys_entity& e, Press p) {
    // Without a press nothing is touched, so the next window can still take one.
    if (!attack_press(e, p)) return;
    if (learned(e, kSkillStingKick)) {
        combo_to(e, kStingKick);
        return;
    }
    // Clearing the latch keeps one press from being answered again by each window that follows,
    // and from outliving the move.
    e.key_input_attack_pressed = 0;
    // The auto flag is cleared just where it was allowed to count, which is the window of moment
    // 9.
    if (p == Press::or_auto) e.key_input_attack_auto = 0;
}

// The strikes come at times 5 and 6 and the windows are open from 7 to 10. Time 11 settles the
// move when none of them led to Sting Kick.
constexpr std::array<eng::Real, 12> kRunAttackTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<MoveMoment, 12> kRunAttackMoments = {
    [](sys_entity& e) {  // 0
        end_run(e);
        show(e, kRunningAttack, 0);
        // The attack can also be running off the ground, where there is nothing to raise dust
        // from.
        if (grounded(e)) feet_puff(e, 4);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) {                  // 3
        frame(e, 3);
        e.motion_blur = 1;
        // The long blur lasts for this one moment of the dash; moment 4 sets it back to 0, while
        // motion_blur stays on until moment 6.
        e.e_blen = kBlur;
        slide(e, 12);
    },
    [](sys_entity& e) {  // 4
        frame(e, 4);
        e.e_blen = 0;
        streak(e, kRunStreak);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoice);
    },
    [](sys_entity& e) {  // 5
        frame(e, 5);
        new_box(e, kRunFirst);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 6
        frame(e, 6);
        e.motion_blur = 0;
        // The first box was made just one moment ago with a time of 10, so it is removed by hand;
        // otherwise both strikes would be out together.
        drop_box(e);
        new_box(e, kRunSecond);
        e.e_mc_jump = 1;
    },
    [](sys_entity& e) {  // 7
        frame(e, 7);
        rearm_box(e, kRunSecondWide);
        slide(e, 2);
        speed_phase(e, kRunningAttack);
        // The window comes last in its moment because it may switch to Sting Kick; the wider box,
        // the slide and the speed change are done by then.
        sting_kick_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 8
        frame(e, 8);
        sting_kick_window(e, Press::fresh);
    },
    [](sys_entity& e) {  // 9
        frame(e, 9);
        // Auto fire counts in this window alone. The two before it and the one after ask for a
        // fresh press, so a player's own press can start the kick earlier than auto fire does.
        sting_kick_window(e, Press::or_auto);
    },
    [](sys_entity& e) { sting_kick_window(e, Press::fresh); },  // 10
    [](sys_entity& e) {                                         // 11
        settle(e);
        re_controll_key_atkreset(e);
    },
};

// --- Sting Kick (skill 31) ---

constexpr BoxSettings kKick = {.xoffset = 35,
                               .xscale = 70,
                               .yscale = 64,
                               .shape = 1,
                               .time = 12,
                               .target_max = 7,
                               .team = kTeamOthers,
                               .damage = 0.8,
                               .priority = 3,
                               .x_knock = 9,
                               .x_knock_dir = 1,
                               .y_knock = 16,
                               .y_knock_air = 8,
                               .motion = 12,
                               .target_stiff = 10,
                               .creater_stiff = 8,
                               .effect = 0,
                               .sound = 107,
                               .shake_y = 12};
// The two puffs start up to 50 px inside the back edge.
constexpr EdgeSpan kKickDustSpan = {0, 50};
// The forward push the skid starts with.
constexpr eng::Real kKickSkidPush = 2;

// Moments 0 to 2 wind up and dash, 3 strikes, 4 slows down and 5 leaves for the skid. There is no
// follow-up window in this move.
constexpr std::array<eng::Real, 6> kKickTimes = {0, 1, 2, 3, 4, 5};
constexpr std::array<MoveMoment, 6> kKickMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kStingKick);
        // The held direction is read before the pushes and the kick box, so the player can turn
        // round between the running attack and the kick and the whole dash goes the new way.
        turn_by_held(e);
        end_run(e);
        frame(e, 0);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        if (grounded(e)) feet_puff(e, 4, kPuffReach);
        slide(e, 4);
        re_sound_call(&e, kSoundKickStart);
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        e.motion_blur = 1;
        e.e_blen = kBlur;
        slide(e, 15);
        if (grounded(e)) {
            dust_behind(e, kStandardDust, kKickDustSpan);
            dust_behind(e, kStandardDust, kKickDustSpan);
        }
        re_sound_call(&e, kSoundDash);
    },
    [](sys_entity& e) {  // 3
        if (grounded(e)) feet_puff(e, 4, kPuffReach);
        e.e_blen = 0;
        // The box comes one moment after the strongest slide, so the strike goes out while the
        // actor is still carried forward by it.
        new_box(e, kKick);
        re_sound_call(&e, kSoundVoiceShort);
        re_controll_key_atkreset(e);
        frame(e, 2);
    },
    [](sys_entity& e) {  // 4
        slide_by(e, 0.5);
        e.motion_blur = 0;
        e.e_mc_jump = 1;
        re_controll_key_atkreset(e);
        speed_phase(e, kStingKick);
    },
    [](sys_entity& e) {  // 5
        // Added to the speed instead of replacing it: 3 to the right becomes 5, and 0 becomes 2.
        // The skid repeats until the speed is exactly 0, so it starts with some way to go even if
        // the dash is spent.
        e.sspeed += kKickSkidPush * facing(e);
        to_skid(e);
    },
};

// --- air attacks ---

// Once per airtime, when learned: the Double jump on a jump press.
void double_jump_test(sys_entity& e) {
    // Three things must hold: a jump press, an unused e_skill_limit and the learned skill. If one
    // fails the function returns with nothing changed, so it can be called from moment after
    // moment.
    if (e.key_input_jump_pressed < 1 || e.e_skill_limit != 0 || !learned(e, kSkillDoubleJump))
        return;
    // Marks the airtime's Double jump as used. A later press finds the flag at 1 and is turned
    // away.
    e.e_skill_limit = 1;
    re_e_motion(e, kDoubleJump, 1, 1, 1);
    e.e_stand = kActing;
}

// On an attack press Axe Heel with down held, else the next air move when
// there is one (-1 none; the press then stays latched); without a press the
// Double jump.
void air_window(sys_entity& e, Press p, int next_motion, int next_skill) {
    // An attack press wins over a jump press. With both down, the Double jump is not tried in this
    // moment, even when the attack leads nowhere.
    if (!attack_press(e, p)) {
        double_jump_test(e);
        return;
    }
    // With down held but Axe Heel not learned, the press falls through to the next air move. There
    // the test for -1 comes before the skill test, so learned is never asked about skill -1.
    if (e.key_input_down >= 1 && learned(e, kSkillAxeHeel))
        re_entity_skill_cast(e, kSkillAxeHeel);
    else if (next_motion >= 0 && learned(e, next_skill))
        combo_to(e, next_motion);
}

// On the ground the landing, the move's effects dropped; in the air back to
// wait_time.
void air_landing(sys_entity& e, eng::Real wait_time) {
    // Going back to wait_time runs that moment again, and in both air attacks it is a window. The
    // player can therefore still chain or double jump at any point of a long fall.
    if (!grounded(e)) {
        jump_to(e, wait_time);
        return;
    }
    drop_move_effects(e);
    // The same reset as end_run, made here because an air attack started from a run has kept the
    // run's top speed until now.
    e.temp_double_key = 0;
    e.ratio_sspeed = 1;
    re_controll_key_atkreset(e);
    // Comes last, as it hands the actor over to another motion; the clearing above belongs to the
    // move being left.
    to_landing(e);
}

constexpr TrailSettings kAirTrail = {.dx = 0,
                                     .dy = -15,
                                     .tilt_x = -40,
                                     .tilt_y = 30,
                                     .angle = 120,
                                     .xscale = -1.25,
                                     .yscale = 1.25,
                                     .speed = 9,
                                     .sweep = 430,
                                     .direction = -1};
// The first trail with its direction turned from -1 to 1: the second slash sweeps back the other
// way through the same tilt and angle.
constexpr TrailSettings kSecondAirTrail = {.dx = 0,
                                           .dy = -15,
                                           .tilt_x = -40,
                                           .tilt_y = 30,
                                           .angle = 120,
                                           .xscale = -1.25,
                                           .yscale = 1.25,
                                           .speed = 9,
                                           .sweep = 430,
                                           .direction = 1};
// Both slashes sit 5 px ahead of the origin in either facing, tilted with
// it; the second is weaker, the other way round, and lifts a grounded target.
constexpr BoxSettings kAirSlash = {.xoffset = {5, 5},
                                   .xscale = 112,
                                   .yscale = 96,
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
// Half the first slash's damage, so both together make 1 + 0.5 = 1.5. The pair of effects is
// swapped as well, to go with the reversed sweep.
constexpr BoxSettings kSecondAirSlash = {.xoffset = {5, 5},
                                         .xscale = 112,
                                         .yscale = 96,
                                         .shape = 1,
                                         .angle = 45,
                                         .time = 12,
                                         .target_max = 7,
                                         .team = kTeamOthers,
                                         .damage = 0.5,
                                         .priority = 3,
                                         .x_knock = 6,
                                         .y_knock = 12,
                                         .y_knock_air = 7,
                                         .motion = 10,
                                         .target_stiff = 8,
                                         .creater_stiff = 6,
                                         .effect = {9, 8},
                                         .sound = 102,
                                         .shake_y = 14};

// Moment 7 stands at time 7: moment 8 goes back there until the landing.
constexpr std::array<eng::Real, 9> kAirTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Ties the first air attack to its follow-up: the motion to play and the skill that must be
// learned for it, which are different numbers (28 and 33).
void air_attack_window(sys_entity& e, Press p) {
    air_window(e, p, kSecondAirAttack, kSkillAdditionalAttack);
}
// The slash comes at moment 3 and the windows from 4 on. Moments 7 and 8 then alternate until the
// actor is on the ground.
constexpr std::array<MoveMoment, 9> kAirMoments = {
    [](sys_entity& e) {  // 0
        turn_by_held(e);
        show(e, kAirAttack, 0);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { re_controll_key_atkreset(e); },  // 1
    [](sys_entity& e) {                                  // 2
        // A second chance to turn, after the one in moment 0. It has to come before the trail and
        // the box so that both are made for the final facing.
        turn_by_held(e);
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoiceShort);
        weapon_trail(e, kAirTrail);
    },
    [](sys_entity& e) {  // 3
        frame(e, 1);
        new_box(e, kAirSlash);
        // Just the jump is tested in the moment of the strike; an attack press is first looked at
        // in moment 4.
        double_jump_test(e);
    },
    [](sys_entity& e) { air_attack_window(e, Press::fresh); },    // 4
    [](sys_entity& e) { air_attack_window(e, Press::or_auto); },  // 5
    [](sys_entity& e) { air_attack_window(e, Press::fresh); },    // 6
    [](sys_entity& e) { air_attack_window(e, Press::fresh); },    // 7
    [](sys_entity& e) { air_landing(e, kAirTimes[7]); },          // 8
};

// There is no third air attack: the window leads only to Axe Heel.
constexpr std::array<eng::Real, 9> kSecondAirTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// The -1 motion rules out a further attack, and the -1 skill is then never looked at. A press
// without down held does nothing here and stays latched.
void second_air_window(sys_entity& e, Press p) {
    air_window(e, p, -1, -1);
}
// Unlike the first air attack it never turns by the held direction, so it strikes the way the
// actor already faces. The slash comes one moment earlier, at 2, and the windows start at 3.
constexpr std::array<MoveMoment, 9> kSecondAirMoments = {
    [](sys_entity& e) {  // 0
        // Starts on frame 2 and goes to frame 0 with the slash in moment 2, so the frames do not
        // run upward here.
        show(e, kSecondAirAttack, 2);
        // A rising actor has a negative wspeed and keeps it, so chaining early in a jump does not
        // cost height.
        if (e.wspeed > 0) e.wspeed = 0;  // a falling actor stops falling
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        re_sound_call(&e, kSoundSwing);
        re_sound_call(&e, kSoundVoiceShort);
        weapon_trail(e, kSecondAirTrail);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 2
        frame(e, 0);
        new_box(e, kSecondAirSlash);
        double_jump_test(e);
    },
    [](sys_entity& e) { second_air_window(e, Press::fresh); },    // 3
    [](sys_entity& e) { second_air_window(e, Press::or_auto); },  // 4
    [](sys_entity& e) { second_air_window(e, Press::fresh); },    // 5
    [](sys_entity& e) { second_air_window(e, Press::fresh); },    // 6
    [](sys_entity& e) { second_air_window(e, Press::fresh); },    // 7
    [](sys_entity& e) { air_landing(e, kSecondAirTimes[7]); },    // 8
};

// --- Double jump (skill 36) ---

constexpr eng::Real kHover = 1;
// Compare the hover of 1: the first two moments barely lift the actor and the real jump waits for
// moment 2.
constexpr eng::Real kDoubleJumpSpeed = 14;
constexpr eng::Real kDoubleJumpSlide = 1.5;

constexpr std::array<eng::Real, 3> kDoubleJumpTimes = {0, 1, 2};
// The test for whether the jump is allowed lies in double_jump_test, before this timeline starts;
// the moments themselves check nothing.
constexpr std::array<MoveMoment, 3> kDoubleJumpMoments = {
    [](sys_entity& e) {  // 0
        show(e, kDoubleJump, 0);
        re_controll_key_atkreset(e);
        hop(e, kHover);
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        hop(e, kHover);
    },
    [](sys_entity& e) {  // 2
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeDoubleJump, 1, 1);
        hop(e, kDoubleJumpSpeed);
        slide_by(e, kDoubleJumpSlide);
        // The actor has only just left on its second jump. The landing motion takes over for the
        // whole flight, so this move needs no waiting moment of its own.
        to_landing(e);
    },
};

// --- Axe Heel (skill 32) ---

constexpr int kWhiteTrail = 7;
// Drawn without any tilt, unlike the two air slashes, and with its own colour.
constexpr TrailSettings kAxeTrail = {.dx = 20,
                                     .dy = -10,
                                     .tilt_x = 0,
                                     .tilt_y = 0,
                                     .angle = 340,
                                     .xscale = -1.1,
                                     .yscale = 1.1,
                                     .speed = 8,
                                     .sweep = 380,
                                     .direction = -1,
                                     .colour = kWhiteTrail};
// Drives every target down, on the ground and in the air; its hit code
// sends the move to its bounce.
constexpr BoxSettings kAxeKick = {.xoffset = 32,
                                  .yoffset = -32,
                                  .xscale = 114,
                                  .yscale = 114,
                                  .shape = 1,
                                  .time = 60,
                                  .target_max = 8,
                                  .team = kTeamOthers,
                                  .damage = 1.25,
                                  .priority = 3,
                                  .x_knock = 6,
                                  .y_knock = -24,
                                  .motion = 14,
                                  .target_stiff = 10,
                                  .creater_stiff = 8,
                                  .effect = 0,
                                  .sound = 107,
                                  .shake_y = 14,
                                  .hit_code = kHitCodeJumpTimeline};
constexpr eng::Real kAxeLunge = 10;
constexpr eng::Real kAxeLift = 1;
// Given as a positive number and negated where it is used, since hop takes upward as positive.
constexpr eng::Real kDive = 32;
constexpr eng::Real kDiveBlur = 15;
constexpr eng::Real kBounce = 8;

// The dive's sound and blur end.
void end_dive(sys_entity& e) {
    // The last argument is 0 here and 1 in moment 0, where the same sound is started. Both ways
    // out of the dive, the landing and the bounce, call this, or the sound would carry on after
    // the move.
    re_sound_control(&e, kSoundCodeDive, 1, 0);
    e.e_blen = 0;
    e.motion_blur = 0;
}

// Moments 0 to 5 stand at times 0 to 5, the landing (7) at 50 and the
// bounce (8), which the box's hit code reaches, at 80.
constexpr std::array<eng::Real, 13> kAxeTimes = {0, 1, 2, 3, 4, 5, 6, 50, 80, 81, 82, 83, 84};
// In the air the move returns to time 5; on the ground it goes straight to time 50, over the empty
// stretch between. A dive can thus last as long as the drop is deep.
void dive_until_ground(sys_entity& e) {
    wait_for_ground(e, kAxeTimes[5], kAxeTimes[7]);
}
// The move has two endings. Moment 7 is reached by touching the ground and leaves for the landing
// at once, so it does not run on into moment 8. Moments 8 to 12 are reached through the box's hit
// code when the kick strikes.
constexpr std::array<MoveMoment, 13> kAxeMoments = {
    [](sys_entity& e) {  // 0
        turn_by_held(e);
        show(e, kAxeHeel, 0);
        // The lunge and the small lift carry the actor forward through the wind-up of moments 0 to
        // 2; moment 3 puts an end to both.
        slide(e, kAxeLunge);
        re_controll_key_atkreset(e);
        hop(e, kAxeLift);
        weapon_trail(e, kAxeTrail);
        re_sound_call(&e, kSoundDash);
        re_sound_control(&e, kSoundCodeAxeVoice, 1, 1);
        re_sound_control(&e, kSoundCodeDive, 1, 1);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) {                  // 3: the dive
        frame(e, 3);
        hop(e, -kDive);
        // Takes away what is left of the lunge of 10, so the dive goes straight down from where
        // the wind-up ended.
        e.sspeed = 0;
        e.motion_blur = 1;
        e.e_blen = kDiveBlur;
        // Made with the dive itself and given a time of 60, far longer than the other boxes in
        // these moves, because it has to stay out for the fall.
        new_box(e, kAxeKick);
    },
    [](sys_entity& e) {  // 4
        e.e_blen = 0;
        e.motion_blur = 0;
    },
    [](sys_entity& e) { dive_until_ground(e); },  // 5
    [](sys_entity& e) { dive_until_ground(e); },  // 6
    [](sys_entity& e) {                           // 7: the landing
        speed_phase(e, kAxeHeel);
        end_dive(e);
        if (grounded(e)) stamp_puff(e, 10);
        // After a short drop the kick's box still has time left. Dropping it keeps it from
        // striking, and from sending the actor into the bounce, after the landing.
        drop_box(e);
        e.temp_double_key = 0;
        e.ratio_sspeed = 1;
        re_controll_key_atkreset(e);
        to_landing(e);
    },
    [](sys_entity& e) {  // 8: the bounce
        end_dive(e);
        // Stops the dive of 32 at the moment of the strike. The rebound follows one moment later,
        // so the actor hangs for an instant on the enemy.
        e.wspeed = 0;
        e.e_attack_limit = 1;
    },
    [](sys_entity& e) {  // 9
        // The box goes before the rebound starts, so the actor does not carry a live kick upward
        // and hit again on the way.
        drop_box(e);
        // A push of 8 backward and 8 upward: the actor springs off the enemy away from the way it
        // faces.
        slide(e, -kBounce);
        hop(e, kBounce);
        frame(e, 1);
    },
    [](sys_entity& e) { frame(e, 2); },  // 10
    [](sys_entity& e) { frame(e, 0); },  // 11
    [](sys_entity& e) {                  // 12
        re_controll_key_atkreset(e);
        // The bounce also ends in the landing motion, without waiting for the ground first.
        to_landing(e);
    },
};

}  // namespace

// The times and moments of a pair belong together by index, so moment i runs at times[i]. The
// waits and jumps above name entries of these time arrays, and inserting a moment shifts the
// indexes they use.
void pc1_running_air(MoveBook& book) {
    book.fill("tl_pc_1_5_ad", kRunAttackTimes, kRunAttackMoments);
    book.fill("tl_pc_1_5_c_1", kKickTimes, kKickMoments);
    book.fill("tl_pc_1_5_air", kAirTimes, kAirMoments);
    book.fill("tl_pc_1_5_c_3_a", kSecondAirTimes, kSecondAirMoments);
    book.fill("tl_pc_1_5_c_4", kDoubleJumpTimes, kDoubleJumpMoments);
    book.fill("tl_pc_1_5_c_5", kAxeTimes, kAxeMoments);
}

}  // namespace vm
