// Slash Rush (skill 16), character 0's: under full super armor, dashes
// forward slashing, one dash more than the learned level, each able to turn
// first by the held direction; then a three-hit finisher, two dragging hits
// on a last dash and a heavy launching cut. The dashes come in pairs, kinds
// A and B; past four, the rush loops back to the first pair.

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/rings.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSlashRush = 36;
constexpr int kSkill = 16;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeDash = 10014;
constexpr int kSoundCallDashA = 1002;
constexpr int kSoundCallDashB = 1001;
constexpr int kSoundCallFinisher = 1003;
constexpr int kSoundCodeFinisher = 10005;
constexpr Real kArmorTime = 300;
constexpr Real kDash = 18;
constexpr Real kDrive = 12;
constexpr Real kDashFade = 0.75;
constexpr Real kDashBlur = 30;
constexpr Real kFinisherBlur = 60;
constexpr Real kShake = 10;
// The dash box pushes its targets on at this share of the actor's speed.
constexpr Real kDashPush = 0.65;
constexpr Real kIcePuffSpeed = 12;

constexpr TrailSettings rush_trail(Real tilt_y, Real scale, Real speed, TrailPace pace,
                                   Real sweep) {
    return {.dy = -10,
            .tilt_x = 70,
            .tilt_y = tilt_y,
            .angle = 90,
            .xscale = -scale,
            .yscale = scale,
            .speed = speed,
            .pace = pace,
            .sweep = sweep,
            .direction = -1,
            .colour = 0,
            .top_layer = 254,
            .bright = 16645327,
            .dark = 7630848};
}
constexpr TrailPace kBonus = TrailPace::attack_bonus;
constexpr std::array<TrailSettings, 2> kTrailsA = {rush_trail(-20, 1.7, 7, kBonus, 420),
                                                   rush_trail(-20, 1.4, 5.5, kBonus, 420)};
constexpr std::array<TrailSettings, 2> kTrailsB = {rush_trail(20, 1.7, 7, kBonus, 380),
                                                   rush_trail(20, 1.4, 5.5, kBonus, 380)};
constexpr std::array<TrailSettings, 2> kFinisherTrails = {
    rush_trail(-20, 1.8, 6.5, TrailPace::fixed, 440),
    rush_trail(-20, 1.5, 5.5, TrailPace::fixed, 440)};

// Its push is set when it is made, from the dash speed then.
constexpr BoxSettings kDashBox = {.xscale = 180,
                                  .yscale = 60,
                                  .shape = 1,
                                  .time = 10,
                                  .target_max = 8,
                                  .team = kTeamOthers,
                                  .damage = 0.45,
                                  .priority = 3,
                                  .x_knock_dir = 1,
                                  .y_knock_air = 5,
                                  .motion = 8,
                                  .target_stiff = 6,
                                  .creater_stiff = 6,
                                  .effect = 7,
                                  .sound = 102,
                                  .shake_y = 16};
// The first two finisher hits drag their targets toward the actor.
constexpr BoxSettings drag_box(Real damage) {
    return {.xscale = 180,
            .yscale = 60,
            .shape = 1,
            .time = 10,
            .target_max = 8,
            .team = kTeamOthers,
            .damage = damage,
            .priority = 3,
            .x_knock = -6,
            .x_knock_fix = -12,
            .y_knock_air = 5,
            .motion = 8,
            .target_stiff = 6,
            .creater_stiff = 6,
            .effect = 7,
            .sound = 102,
            .shake_y = 16};
}
constexpr BoxSettings kFinisherBox1 = drag_box(0.25);
constexpr BoxSettings kFinisherBox2 = drag_box(0.5);
constexpr BoxSettings kFinisherBox3 = {.xscale = 180,
                                       .yscale = 60,
                                       .shape = 1,
                                       .time = 10,
                                       .target_max = 8,
                                       .team = kTeamOthers,
                                       .damage = 1.5,
                                       .priority = 3,
                                       .x_knock = 12,
                                       .x_knock_dir = 1,
                                       .y_knock = 2,
                                       .y_knock_air = 5,
                                       .motion = 20,
                                       .target_stiff = 14,
                                       .creater_stiff = 12,
                                       .effect = 14,
                                       .sound = 103,
                                       .shake_y = 20};

// Turns by the held direction; for the actor the HUD drives, the camera's
// look-ahead follows at once.
void turn(sys_entity& e) {
    if (e.key_input_left < 1 && e.key_input_right < 1) return;
    turn_by_held(e);
    if (e.id() == g2().interface_id) g2().char_watch_leftright = static_cast<int>(facing(e));
}

void renew_armor(sys_entity& e) {
    super_armor(e, Armor::full, kArmorTime, 0);
}

void trails(sys_entity& e, const std::array<TrailSettings, 2>& pair) {
    for (const TrailSettings& t : pair) weapon_trail(e, t);
}

// An ice puff shooting forward, its speed set once for the frame it is made in.
void ice_puff(const sys_entity& e) {
    auto* puff = eng::rt().world.create<eff_icicle_dust_obj>(e.x, e.y);
    puff->hspeed = kIcePuffSpeed * facing(e) * delta_current;
}

void dash(sys_entity& e, int sound) {
    slide(e, kDash * (1 + attack_speed_bonus(e)));
    ice_puff(e);
    re_sound_control(&e, kSoundCodeDash, 1, 1);
    re_sound_call(&e, sound);
    g2().shakescreen_x = kShake;
    if (grounded(e))
        for (int k = 0; k < 2; ++k) dust_behind(e, kSmallDust);
}

void dash_box(sys_entity& e) {
    BoxSettings b = kDashBox;
    b.x_knock = e.sspeed * kDashPush;
    new_box(e, b);
}

constexpr Real kRushTime = 1;
constexpr Real kFinisherTime = 40;

// Spends a dash still to come, or goes to the finisher when none is left.
// Answers whether the rush goes on.
bool dash_end(sys_entity& e) {
    if (e.e_skill_cast[0] > 0) {
        e.e_skill_cast[0] -= 1;
        return true;
    }
    jump_to(e, kFinisherTime);
    return false;
}

void finisher_dash(sys_entity& e) {
    frame(e, 14);
    turn(e);
    trails(e, kFinisherTrails);
    slide(e, kDash * (1 + attack_speed_bonus(e)));
    e.motion_blur = 1;
    e.e_blen = kFinisherBlur;
    ice_puff(e);
    new_box(e, kFinisherBox1);
    re_sound_call(&e, kSoundCallFinisher);
    re_sound_control(&e, kSoundCodeFinisher, 1, 1);
    g2().shakescreen_x = kShake;
    heavy_dust_behind(e);
}

// Two dashes, kinds A and B: the moments from time 1 and, once again, from 13.
constexpr std::array<MoveMoment, 12> kDashPair = {
    [](sys_entity& e) {  // the wind-up, at attack speed
        e.timeline_speed_orig += attack_speed_bonus(e);
        renew_armor(e);
        frame(e, 0);
    },
    [](sys_entity& e) {
        frame(e, 1);
        e.motion_blur = 1;
        e.e_blen = kDashBlur;
        turn(e);
        trails(e, kTrailsA);
        dash(e, kSoundCallDashA);
    },
    [](sys_entity& e) {
        frame(e, 2);
        e.e_blen = 0;
        slide(e, kDrive);
        dash_box(e);
    },
    [](sys_entity& e) {
        frame(e, 3);
        speed_phase(e, kSlashRush);
    },
    [](sys_entity& e) {
        frame(e, 4);
        slide_by(e, kDashFade);
        e.motion_blur = 1;
        dash_end(e);
    },
    [](sys_entity& e) {
        e.timeline_speed_orig += attack_speed_bonus(e);
        renew_armor(e);
        frame(e, 5);
        turn(e);
    },
    [](sys_entity& e) {
        frame(e, 6);
        trails(e, kTrailsB);
    },
    [](sys_entity& e) {
        frame(e, 7);
        e.motion_blur = 1;
        e.e_blen = kDashBlur;
        dash(e, kSoundCallDashB);
    },
    [](sys_entity& e) {
        frame(e, 8);
        e.e_blen = 0;
        dash_box(e);
    },
    [](sys_entity& e) {
        frame(e, 9);
        speed_phase(e, kSlashRush);
        slide(e, kDrive);
    },
    [](sys_entity& e) {
        frame(e, 10);
        e.motion_blur = 1;
        slide_by(e, kDashFade);
    },
    [](sys_entity& e) {
        frame(e, 11);
        dash_end(e);
    },
};

constexpr std::array<Real, 33> kTimes = {
    0,  kRushTime, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
    13, 14,        15, 16, 17, 18, 19, 20, 21, 22, 23, 24, kFinisherTime,
    41, 42,        43, 44, 45, 46, 47};
constexpr std::array<MoveMoment, 33> moments() {
    std::array<MoveMoment, 33> m{};
    m[0] = [](sys_entity& e) {
        show(e, kSlashRush, 0);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        renew_armor(e);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
    };
    for (std::size_t k = 0; k < 24; ++k) m[1 + k] = kDashPair[k % kDashPair.size()];
    // The second pair's last dash loops back while dashes remain.
    m[24] = [](sys_entity& e) {
        frame(e, 11);
        if (dash_end(e)) jump_to(e, kRushTime);
    };
    m[25] = [](sys_entity& e) {
        renew_armor(e);
        frame(e, 12);
    };
    m[26] = [](sys_entity& e) { frame(e, 13); };
    m[27] = [](sys_entity& e) { finisher_dash(e); };
    m[28] = [](sys_entity& e) {
        frame(e, 15);
        e.e_blen = 0;
        drop_box(e);
        slide(e, kDrive);
        new_box(e, kFinisherBox2);
    };
    m[29] = [](sys_entity& e) {
        frame(e, 16);
        drop_box(e);
        new_box(e, kFinisherBox3);
    };
    m[30] = [](sys_entity& e) { frame(e, 17); };
    m[31] = [](sys_entity& e) {
        e.motion_blur = 1;
        end_super_armor(e);
        slide_by(e, 0.5);
    };
    m[32] = [](sys_entity& e) {
        re_controll_key_atkreset(e);
        settle(e);
    };
    return m;
}
constexpr std::array<MoveMoment, 33> kMoments = moments();

}  // namespace

void pc0_slash_rush(MoveBook& book) {
    book.fill("e_player_skill_3_0_tl", kTimes, kMoments);
}

}  // namespace vm
