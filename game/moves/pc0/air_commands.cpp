// Character 0's air command moves (and its double's): Sword Press hops,
// dives with a long-lived box and turns it into a ground wave on landing;
// Earth Boulder hovers, throws a rock down ahead and hands over to the
// landing; the Air Dash dashes ahead in the air and ends in Rush Kick or the
// running attack on a press, or in the run-stop skid on the ground.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/boulder_rock.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

constexpr int kRunningAttack = 23;
constexpr int kSwordPress = 25;
constexpr int kRushKick = 28;
constexpr int kEarthBoulder = 40;
constexpr int kSkillRushKick = 3;

constexpr int kSoundLunge = 101;
constexpr int kSoundPressVoice = 1008;
constexpr int kSoundBoulderVoice = 1001;
constexpr int kSoundCodeDive = 10027;
constexpr int kSoundCodeImpact = 119;
constexpr int kSoundCodeAirBurst = 203;
constexpr int kSoundCodeKickStart = 10000;
constexpr int kEffectCastFlash = 1022;

// --- Sword Press (skill 5) ---

constexpr TrailSettings kPressTrail = {.dx = 15,
                                       .dy = 0,
                                       .tilt_x = -20,
                                       .tilt_y = 30,
                                       .angle = 120,
                                       .xscale = -1.2,
                                       .yscale = 1.2,
                                       .speed = 9,
                                       .sweep = 230,
                                       .direction = -1};
// The dive's box lives long enough for a long fall; it throws an airborne
// target down hard and launches a grounded one.
constexpr BoxSettings kPressDive = {.xoffset = 30,
                                    .yoffset = -52,
                                    .xscale = 80,
                                    .yscale = 118,
                                    .shape = 1,
                                    .time = 60,
                                    .target_max = 8,
                                    .team = kTeamOthers,
                                    .damage = 1,
                                    .priority = 3,
                                    .x_knock = 6,
                                    .y_knock = 12,
                                    .y_knock_air = -24,
                                    .motion = 12,
                                    .target_stiff = 10,
                                    .creater_stiff = 8,
                                    .effect = 6,
                                    .sound = 103,
                                    .shake_y = 14};
// The ground wave, 24 px above the feet: three more targets than the dive
// hit; the x offset, the air knock and the rest of the life stay the dive's.
constexpr BoxSettings kPressWave = {.xscale = 110,
                                    .yscale = 48,
                                    .more_targets = 3,
                                    .team = kTeamOthers,
                                    .damage = 0.5,
                                    .priority = 3,
                                    .x_knock = 8,
                                    .y_knock = 2,
                                    .motion = 8,
                                    .target_stiff = 5,
                                    .creater_stiff = 3,
                                    .effect = 0,
                                    .sound = 107,
                                    .shake_y = 12};
constexpr eng::Real kWaveAboveFeet = 24;
constexpr eng::Real kPressLunge = 10;
constexpr eng::Real kPressHop = 10;
constexpr eng::Real kDive = 24;
constexpr eng::Real kDiveBlur = 15;
constexpr eng::Real kImpactShake = 16;
constexpr eng::Real kImpactReach = 50;
constexpr int kImpactFlash = 3;
constexpr int kImpactSparks = 98;
constexpr eng::Real kImpactPitchLow = 0.9;
constexpr eng::Real kImpactPitchHigh = 1.1;
// The puffs start 25 to 50 px inside each edge.
constexpr EdgeSpan kImpactDustSpan = {-50, -25};
constexpr DustSettings kImpactDust = {
    .xscale = 1, .yscale_min = 0.8, .yscale_max = 1.2, .speed = 3};

// Moments 7 and 8 stand at times 7 and 8 and test the ground every frame; the
// impact (9) stands at 50.
constexpr std::array<eng::Real, 12> kPressTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 50, 51, 52};

// On the ground the impact sound and on to the impact.
bool press_ground_test(sys_entity& e) {
    if (!grounded(e)) return false;
    sound_at_pitch(e, kSoundCodeImpact, kImpactPitchLow, kImpactPitchHigh);
    jump_to(e, kPressTimes[9]);
    return true;
}

void press_impact(sys_entity& e) {
    speed_phase(e, kSwordPress);
    const eng::Real px = e.x + kImpactReach * facing(e);
    const eng::Real feet = e.bbox_bottom();
    re_effect_particle(kImpactFlash, 0, 1, px, px, feet, feet, kRegionEllipse, kSpreadGaussian, 0,
                       -1, 0, -1);
    re_effect_particle(kImpactSparks, 0, 3, px, px, feet, feet, kRegionEllipse, kSpreadGaussian, 0,
                       -1, 0, -1);
    re_sound_control(&e, kSoundCodeDive, 1, 0);
    frame(e, 3);
    BoxSettings wave = kPressWave;
    wave.yoffset = e.bbox_bottom() - e.y - kWaveAboveFeet;
    rearm_box(e, wave);
    if (grounded(e)) stamp_puff(e, 10);
    g2().shakescreen_y = kImpactShake;
    if (grounded(e)) dust_both_edges(e, kImpactDust, kImpactDustSpan, 2);
    re_controll_key_atkreset(e);
}

constexpr std::array<MoveMoment, 12> kPressMoments = {
    [](sys_entity& e) {  // 0
        turn_by_held(e);
        show_sprite(e, kSwordPress);
        slide(e, kPressLunge);
        hop(e, kPressHop);
        re_controll_key_atkreset(e);
        re_sound_call(&e, kSoundPressVoice);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        re_sound_call(&e, kSoundLunge);
        re_sound_control(&e, kSoundCodeDive, 1, 1);
    },
    [](sys_entity& e) { frame(e, 1); },                   // 2
    [](sys_entity& e) { weapon_trail(e, kPressTrail); },  // 3
    [](sys_entity& e) {                                   // 4: the dive
        frame(e, 2);
        hop(e, -kDive);
        e.sspeed = 0;
        e.motion_blur = 1;
        e.e_blen = kDiveBlur;
    },
    [](sys_entity& e) {  // 5
        frame(e, 2);
        new_box(e, kPressDive);
        e.motion_blur = 0;
        e.e_blen = 0;
    },
    [](sys_entity& e) {  // 6
        press_ground_test(e);
        frame(e, 2);
    },
    [](sys_entity& e) {  // 7
        press_ground_test(e);
        frame(e, 2);
    },
    [](sys_entity& e) {  // 8
        if (press_ground_test(e))
            frame(e, 2);
        else
            jump_to(e, kPressTimes[7]);
    },
    [](sys_entity& e) { press_impact(e); },  // 9: the impact
    [](sys_entity& e) { drop_effect(e); },   // 10
    [](sys_entity& e) { settle(e); },        // 11
};

// --- Earth Boulder (skill 7) ---

constexpr eng::Real kBoulderHop = 10;
constexpr eng::Real kBoulderShake = 10;

void hover(sys_entity& e) {
    e.wspeed = 0;
}

constexpr std::array<eng::Real, 7> kBoulderTimes = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<MoveMoment, 7> kBoulderMoments = {
    [](sys_entity& e) {  // 0
        show(e, kEarthBoulder, 0);
        turn_by_held(e);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeAirBurst, 1, 1);
        re_controll_key_atkreset(e);
        hover(e);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) { hover(e); },  // 1
    [](sys_entity& e) {               // 2
        hover(e);
        re_sound_call(&e, kSoundBoulderVoice);
    },
    [](sys_entity& e) { hover(e); },  // 3
    [](sys_entity& e) {               // 4: the throw
        frame(e, 1);
        e.sspeed = 0;
        hop(e, kBoulderHop);
        e.e_skill_limit = 1;
        create_boulder_rock(e);
        g2().shakescreen_y = kBoulderShake;
    },
    [](sys_entity& e) { speed_phase(e, kEarthBoulder); },  // 5
    [](sys_entity& e) {                                    // 6
        clear_run(e);
        re_controll_key_atkreset(e);
        // The landing even in mid-air: the logic tick turns it into the air pose.
        to_landing(e);
    },
};

// --- Air Dash (skill 6) ---

constexpr eng::Real kAirDash = 24;
constexpr eng::Real kAirDashHop = 6;
constexpr eng::Real kAirDashBlur = 30;

// Moment 2 stands at time 2 and holds the glide; the follow-up (11) stands
// at 50 and the skid (13) at 55. Moment 2 jumps every frame, so moments 3
// to 10 never run.
constexpr std::array<eng::Real, 14> kDashTimes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 51, 55};

void glide(sys_entity& e, Press p) {
    e.motion_blur = 0;
    e.e_blen = 0;
    if (attack_press(e, p))
        jump_to(e, kDashTimes[11]);
    else if (grounded(e))
        jump_to(e, kDashTimes[13]);
    else
        jump_to(e, kDashTimes[2]);
}

void glide_until_ground(sys_entity& e) {
    wait_for_ground(e, kDashTimes[2], kDashTimes[13]);
}

constexpr std::array<MoveMoment, 14> kDashMoments = {
    [](sys_entity& e) {  // 0
        e.motion_blur = 1;
        e.e_blen = kAirDashBlur;
        turn_by_held(e);
        show(e, kRushKick, 0);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeAirBurst, 1, 1);
        slide(e, kAirDash);
        hop(e, kAirDashHop);
        e.e_mc_skill = 1;
    },
    [](sys_entity& e) {  // 1
        slide_by(e, 0.6);
        re_sound_control(&e, kSoundCodeKickStart, 1, 1);
    },
    [](sys_entity& e) { glide(e, Press::fresh); },    // 2
    [](sys_entity& e) { glide(e, Press::or_auto); },  // 3
    [](sys_entity& e) { glide_until_ground(e); },     // 4
    [](sys_entity& e) { glide_until_ground(e); },     // 5
    [](sys_entity& e) { glide_until_ground(e); },     // 6
    [](sys_entity& e) { glide_until_ground(e); },     // 7
    [](sys_entity& e) { glide_until_ground(e); },     // 8
    [](sys_entity& e) { glide_until_ground(e); },     // 9
    [](sys_entity& e) { glide_until_ground(e); },     // 10
    [](sys_entity& e) {                               // 11: the follow-up
        e.wspeed = 0;
        slide_by(e, 0.75);
    },
    [](sys_entity& e) {  // 12
        e.wspeed = 0;
        if (learned(e, kSkillRushKick))
            cast_rush_kick(e);
        else
            combo_to(e, kRunningAttack);
        re_controll_key_atkreset(e);
    },
    [](sys_entity& e) {  // 13: the skid
        re_controll_key_atkreset(e);
        // The token a press of the opposite direction leaves: that press
        // makes a double tap, and the skid runs at the running top speed.
        const global2& g = g2();
        e.temp_double_key = facing(e) > 0 ? g.key_right : g.key_left;
        e.ratio_sspeed = 2;
        to_skid(e);
    },
};

}  // namespace

void pc0_air_commands(MoveBook& book) {
    book.fill("tl_pc_0_5_c_3", kPressTimes, kPressMoments);
    book.fill("tl_pc_0_5_c_4", kBoulderTimes, kBoulderMoments);
    book.fill("tl_pc_0_5_c_5", kDashTimes, kDashMoments);
}

}  // namespace vm
