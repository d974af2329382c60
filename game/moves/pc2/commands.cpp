// Character 2's command moves. Upper Kick (skill 60) is a launching kick
// from combo step 2's window whose box is re-armed twice, the last time
// behind and below the actor, with a window into Flurry Shot. Flurry Shot
// (skill 61) fires aimed arrows, each after the first on a fresh press (or
// auto fire), three and then a strong shot. Multi Shot (skill 62), once per
// airtime, fans three arrows down and forward with a recoil hop. Each fires
// the wisp shot in its wind-up.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/bow_aim.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/core/sound.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

constexpr int kStanding = 0;
constexpr int kJumpPose = 3;
constexpr int kUpperKick = 25;
constexpr int kFlurryShot = 26;
constexpr int kMultiShot = 27;
constexpr int kSkillFlurryShot = 61;

constexpr int kSoundKick = 105;
constexpr int kSoundCodeKick = 1210;
constexpr int kSoundCodeBow = 1211;

void ground_puff_4(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4);
}

// The streak an arrow leaves at the bow, riding on the actor.
constexpr StreakSettings bow_streak(eng::Real dx, eng::Real dy, Mirror dir, eng::Real xscale,
                                    eng::Real yscale, eng::Real alpha_speed) {
    return {.dx = dx,
            .dy = dy,
            .dir = dir,
            .xscale = xscale,
            .yscale = yscale,
            .xscale_speed = 0.065,
            .yscale_speed = 0.1,
            .alpha_speed = alpha_speed,
            .acceleration = -5};
}

// --- Upper Kick ---

constexpr TrailSettings kKickTrail = {.dx = -20,
                                      .dy = -10,
                                      .tilt_x = 0,
                                      .tilt_y = 0,
                                      .angle = 340,
                                      .xscale = -1.1,
                                      .yscale = 1.1,
                                      .speed = 7,
                                      .sweep = 380,
                                      .direction = 1,
                                      .colour = 7};
constexpr BoxSettings kKickBox = {.xoffset = 70,
                                  .yoffset = -20,
                                  .xscale = 60,
                                  .yscale = 120,
                                  .shape = 1,
                                  .angle = 35,
                                  .time = 10,
                                  .target_max = 8,
                                  .team = kTeamOthers,
                                  .damage = 0.85,
                                  .priority = 3,
                                  .x_knock = 4,
                                  .x_knock_air = 6,
                                  .y_knock = 18,
                                  .y_knock_air = 10,
                                  .motion = 10,
                                  .target_stiff = 8,
                                  .creater_stiff = 8,
                                  .effect = 0,
                                  .sound = 107,
                                  .shake_y = 14};
// The kick's top, closer and taller.
constexpr BoxSettings kKickTop = {.xoffset = 20, .xscale = 100, .yscale = 120};
// The heel coming down behind and below: one more target, slammed down if
// airborne. The tilt, life and hit list stay.
constexpr BoxSettings kKickHeel = {.xoffset = -70,
                                   .yoffset = 50,
                                   .xscale = 40,
                                   .yscale = 60,
                                   .more_targets = 1,
                                   .damage = 0.6,
                                   .x_knock = 8,
                                   .x_knock_air = 0,
                                   .y_knock = 2,
                                   .y_knock_air = -14};
constexpr EdgeSpan kAheadOfFeet = {25, 50};

// Down held with Flurry Shot learned: Flurry Shot; any other press stays.
void kick_window(sys_entity& e, Press p) {
    if (attack_press(e, p) && e.key_input_down >= 1 && learned(e, kSkillFlurryShot))
        combo_to(e, kFlurryShot);
}

constexpr std::array<eng::Real, 11> kKickTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<MoveMoment, 11> kKickMoments = {
    [](sys_entity& e) {  // 0: the jump-start pose
        show(e, kJumpPose, 0);
        slide(e, -2);
    },
    [](sys_entity& e) {  // 1
        show(e, kUpperKick, 0);
        wisp_shot(e);
        re_sound_call(&e, kSoundKick);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        slide(e, 12);
        re_sound_control(&e, kSoundCodeKick, 1, 1);
        weapon_trail(e, kKickTrail);
        ground_puff_4(e);
    },
    [](sys_entity& e) {  // 3
        frame(e, 2);
        new_box(e, kKickBox);
        if (grounded(e)) {
            feet_puff(e, 4);
            dust_ahead(e, kStandardDust, kAheadOfFeet);
            dust_ahead(e, kStandardDust, kAheadOfFeet);
        }
        slide_by(e, 0.5);
    },
    [](sys_entity& e) {  // 4
        frame(e, 3);
        e.e_mc_jump = 1;
        rearm_box(e, kKickTop);
        slide(e, -6);
    },
    [](sys_entity& e) {  // 5
        frame(e, 4);
        rearm_box(e, kKickHeel);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 6
        frame(e, 5);
        slide_by(e, 0.5);
        ground_puff_4(e);
        speed_phase(e, kUpperKick);
    },
    [](sys_entity& e) {  // 7
        show(e, kJumpPose, 0);
        kick_window(e, Press::fresh);
    },
    [](sys_entity& e) { kick_window(e, Press::or_auto); },  // 8
    [](sys_entity& e) { kick_window(e, Press::fresh); },    // 9
    [](sys_entity& e) {                                     // 10
        re_controll_key_atkreset(e);
        settle(e);
    },
};

// --- Flurry Shot: the re-fire goes back to moment 1 at time 1, the close
// stands at time 18 (moment 12), the strong shot at time 25 (moment 15).
// Moments 7 to 11 are never reached: moment 6 always jumps. ---

constexpr std::array<eng::Real, 21> kFlurryTimes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                    11, 18, 19, 20, 25, 26, 27, 28, 29, 30};
constexpr eng::Real kRefireTime = kFlurryTimes[1];
constexpr eng::Real kCloseTime = kFlurryTimes[12];
constexpr eng::Real kStrongTime = kFlurryTimes[15];
// The first wind-up runs this much faster than the attack speed.
constexpr eng::Real kFirstWindUp = 1.5;
constexpr eng::Real kArrowHalfWidth = 15;
constexpr eng::Real kStrongHalfWidth = 10;

// A shot of the flurry: the arrow at the aimed heading and its streak.
void flurry_arrow(sys_entity& e, eng::Real half_width, ElfArrowShot shot, eng::Real xscale,
                  eng::Real yscale, eng::Real alpha_speed) {
    shot.heading = bow_aim(e, half_width);
    create_elf_arrow(e, shot);
    streak(e, bow_streak(30, 5, {shot.heading, shot.heading}, xscale, yscale, alpha_speed));
}

// After a shot: a press fires the next (two left after the first), the
// strong shot once none is left; without one the move closes, unless auto
// fire is held and a later moment decides.
void flurry_decision(sys_entity& e, Press p) {
    const bool press = attack_press(e, p);
    eng::Real& left = e.e_skill_cast[0];
    if (left > 0 && press) {
        left -= 1;
        jump_to(e, kRefireTime);
        e.e_mc_jump = 1;
        re_controll_key_atkreset(e);
    } else if (left == 0 && press) {
        jump_to(e, kStrongTime);
        re_controll_key_atkreset(e);
    } else if (p == Press::or_auto || e.key_input_attack_auto < 1) {
        jump_to(e, kCloseTime);
    }
}

void no_effect(sys_entity& /*e*/) {}

constexpr std::array<MoveMoment, 21> kFlurryMoments = {
    [](sys_entity& e) {  // 0
        show(e, kFlurryShot, 0);
        turn_by_held(e);
        e.e_skill_cast[0] = 2;
        re_sound_control(&e, kSoundCodeBow, 1, 1);
        re_controll_key_atkreset(e);
        e.e_mc_skill = 1;
        slide(e, -2);
        e.timeline_speed_orig *= kFirstWindUp;
    },
    [](sys_entity& e) {  // 1: each shot's wind-up
        frame(e, 0);
        wisp_shot(e);
    },
    [](sys_entity& e) { frame(e, 1); },  // 2
    [](sys_entity& e) {                  // 3
        frame(e, 2);
        speed_phase(e, kFlurryShot);
    },
    [](sys_entity& e) {  // 4: the shot; the third one hits harder
        frame(e, 3);
        ElfArrowShot shot;
        if (e.e_skill_cast[0] > 0) {
            shot.damage = 0.5;
        } else {
            shot.damage = 0.6;
            shot.sitff_motion = 4;
            shot.knockback_x = 6;
        }
        flurry_arrow(e, kArrowHalfWidth, shot, 0.8, 1, 0.14);
    },
    [](sys_entity& e) { flurry_decision(e, Press::fresh); },    // 5
    [](sys_entity& e) { flurry_decision(e, Press::or_auto); },  // 6
    no_effect,                                                  // 7
    no_effect,                                                  // 8
    no_effect,                                                  // 9
    no_effect,                                                  // 10
    no_effect,                                                  // 11
    [](sys_entity& e) { slide(e, 2); },                         // 12: the close
    [](sys_entity& e) { show(e, kStanding, 0); },               // 13
    [](sys_entity& e) {                                         // 14
        re_controll_key_atkreset(e);
        settle(e);
    },
    [](sys_entity& e) { frame(e, 0); },              // 15: the strong shot
    [](sys_entity& e) { show(e, kFlurryShot, 0); },  // 16
    [](sys_entity& e) { frame(e, 1); },              // 17
    [](sys_entity& e) {                              // 18
        frame(e, 2);
        wisp_shot(e);
    },
    [](sys_entity& e) {  // 19
        frame(e, 3);
        slide(e, -3);
        flurry_arrow(e, kStrongHalfWidth, {.damage = 0.8, .sitff_motion = 8, .knockback_x = 10}, 1,
                     1.2, 0.12);
        speed_phase(e, kFlurryShot);
    },
    [](sys_entity& e) { jump_to(e, kCloseTime); },  // 20
};

// --- Multi Shot ---

constexpr eng::Real kFanRise = 15;
constexpr std::array<Mirror, 3> kFan = {Mirror{-45, 225}, Mirror{-65, 245}, Mirror{-25, 205}};
constexpr Mirror kFanCentre = {-45, 225};

void level_glide(sys_entity& e) {
    e.wspeed = 0;
}

constexpr std::array<eng::Real, 6> kMultiTimes = {0, 1, 2, 3, 4, 5};
constexpr std::array<MoveMoment, 6> kMultiMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kMultiShot);
        turn_by_held(e);
        frame(e, 0);
        level_glide(e);
        wisp_shot(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        frame(e, 0);
        level_glide(e);
    },
    [](sys_entity& e) {  // 2
        frame(e, 1);
        level_glide(e);
        re_sound_control(&e, kSoundCodeBow, 1, 1);
    },
    [](sys_entity& e) {  // 3: the fan and the recoil
        frame(e, 2);
        for (const Mirror& dir : kFan)
            create_elf_arrow(e, {.heading = at_facing(e, dir), .rise = kFanRise, .damage = 0.4});
        streak(e, bow_streak(35, 20, kFanCentre, 1, 1.2, 0.12));
        slide(e, -8);
        hop(e, 6);
    },
    [](sys_entity& e) { speed_phase(e, kMultiShot); },  // 4
    [](sys_entity& e) {                                 // 5: once per airtime
        e.e_skill_limit = 1;
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc2_commands(MoveBook& book) {
    book.fill("tl_pc_2_5_c0", kKickTimes, kKickMoments);
    book.fill("tl_pc_2_5_c1", kFlurryTimes, kFlurryMoments);
    book.fill("tl_pc_2_5_c2", kMultiTimes, kMultiMoments);
}

}  // namespace vm
