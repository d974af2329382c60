// Storm Spin (skill 24): a wind-up, a dashing stab under full armor, then a
// whirlwind rising for 4 + L rounds, each striking and lifting the enemies
// round the character and pulling them in; the last strikes harder. Down
// held keeps the character, and the enemies it strikes, from rising.

#include <algorithm>
#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_streak.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kStormSpin = 36;
constexpr int kSkill = 24;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCallWindUp = 1100;
constexpr int kSoundCallStab = 100;
constexpr int kSoundCallStabVoice = 1101;
constexpr int kSoundCodeLaunch = 1110;
constexpr int kSoundCodeDash = 10002;
constexpr int kSoundCodeSwing = 10005;
constexpr int kSoundCodeRound = 10009;

// Rounds after the first: 3 and one more per level.
constexpr Real kRoundsAfterFirst = 3;
constexpr Real kArmorTime = 300;
constexpr Real kDash = 24;
constexpr Real kLaunch = 24;
constexpr Real kRise = 1.5;
constexpr Real kLift = 3;
constexpr Real kRisingRounds = 3;
constexpr Real kSettleRise = 4;

constexpr eng::Colour kPaleGreen = 9895874;
constexpr eng::Colour kGreen = 6206247;
constexpr int kTopLayer = 252;

constexpr ZoomSettings kWindUpZoom = {.hold = 30, .factor = 1.1, .in = 5, .out = 15};
constexpr ZoomSettings kLaunchZoom = {.hold = 60, .factor = 0.95, .in = 5, .out = 60};

bool down_held(const sys_entity& e) {
    return e.key_input_down >= 1;
}

// The rounds still to follow, counted up to three: the rise and the lift.
Real rising(const sys_entity& e) {
    return std::min(kRisingRounds, e.e_skill_cast[0]);
}

void rise(sys_entity& e) {
    e.wspeed = down_held(e) ? 0 : -kRise * rising(e);
}

BoxSettings dash_stab(Real bonus) {
    return {.xoffset = 60,
            .xscale = 80,
            .yscale = 48,
            .shape = 1,
            .time = 12,
            .target_max = 8,
            .team = kTeamOthers,
            .damage = 1.24,
            .priority = 3,
            .x_knock = 8 * (1 + bonus),
            .x_knock_dir = 1,
            .y_knock_air = 9,
            .motion = 10,
            .target_stiff = 12,
            .creater_stiff = 12,
            .effect = 14,
            .sound = 103,
            .shake_y = 10};
}

// A round's box, centred on the actor, pulling in; the last one pulls less
// and lifts by 8 whatever is held.
BoxSettings round_box(const sys_entity& e) {
    const bool last = e.e_skill_cast[0] <= 0;
    BoxSettings b = {.xscale = 156,
                     .yscale = 96,
                     .shape = 1,
                     .time = 2,
                     .target_max = 8,
                     .team = kTeamOthers,
                     .damage = 0.42,
                     .priority = 3,
                     .x_knock = last ? -6 : -12,
                     .motion = last ? 12 : 5,
                     .target_stiff = last ? 9 : 4,
                     .creater_stiff = last ? 8 : 2,
                     .effect = 7,
                     .sound = 102,
                     .shake_y = 14};
    if (last)
        b.y_knock = 8;
    else
        b.y_knock = down_held(e) ? 0 : kLift * rising(e);
    return b;
}

// The green streak rising ahead of the stab.
void stab_streak(sys_entity& e) {
    const Real f = facing(e);
    auto& k = *eng::rt().world.create<slash_upper_effect_obj>(e.x + 100 * f, e.y + 50);
    k.creater_id = e.id();
    k.follow_check = e.id();
    k.image_yscale = 1.2;
    k.image_xscale = 1;
    k.image_xscale_speed = 0.065;
    k.image_yscale_speed = 0.1;
    k.image_alpha_speed = 0.14;
    k.image_blend_2 = kPaleGreen;
    k.image_blend_1 = kGreen;
    k.x_offset = 100 * f;
    k.y_offset = 50;
    k.shot_dir = at_facing(e, Mirror{-10, 190});
    k.move_speed = -7;
}

void spin_round(sys_entity& e) {
    frame(e, 9);
    re_sound_control(&e, kSoundCodeRound, 1, 1);
    new_box(e, round_box(e));
    eng::Rng& rng = eng::game_rng();
    const auto tilt = static_cast<Real>(rng.irandom_range(0, 20)) * rng.choose({-1.0, 1.0});
    const TrailSettings t = {.dy = -25,
                             .tilt_x = 60,
                             .tilt_y = 10 + tilt,
                             .xscale = -1.65,
                             .yscale = 1.6,
                             .speed = 8,
                             .pace = TrailPace::fixed,
                             .sweep = 360,
                             .direction = -1,
                             .colour = 0,
                             .top_layer = kTopLayer,
                             .bright = kPaleGreen,
                             .dark = kGreen};
    weapon_trail(e, t);
    rise(e);
}

void spin_step(sys_entity& e, int k) {
    frame(e, k);
    rise(e);
}

constexpr Real kRoundTime = 11;
constexpr Real kEndTime = 50;
constexpr std::array<Real, 18> kTimes = {0, 1,  2,          3,  4,  5,  6,  7,        8,
                                         9, 10, kRoundTime, 12, 13, 14, 15, kEndTime, 51};
constexpr std::array<MoveMoment, 18> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kStormSpin, 0);
        e.e_skill_cast[0] = kRoundsAfterFirst + skill_level(e, kSkill);
        slide(e, 2);
        e.timeline_speed_orig = (e.timeline_speed_orig + attack_speed_bonus(e)) * 1.5;
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
    },
    [](sys_entity& e) {  // 1
        frame(e, 1);
        re_sound_call(&e, kSoundCallWindUp);
        zoom_camera(e, kWindUpZoom);
    },
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) { frame(e, 3); },  // 3
    [](sys_entity& e) { frame(e, 4); },  // 4
    [](sys_entity& e) {                  // 5
        frame(e, 5);
        super_armor(e, Armor::full, kArmorTime, 0);
    },
    [](sys_entity& e) {  // 6
        frame(e, 6);
        re_sound_call(&e, kSoundCallStab);
        re_sound_call(&e, kSoundCallStabVoice);
        stab_streak(e);
    },
    [](sys_entity& e) {  // 7: the dash stab
        frame(e, 7);
        const Real bonus = attack_speed_bonus(e);
        slide(e, kDash * (1 + bonus));
        e.motion_blur = 1;
        new_box(e, dash_stab(bonus));
        e.timeline_speed_orig *= 0.5;
    },
    [](sys_entity& e) {  // 8
        slide_by(e, 0.5);
        e.motion_blur = 0;
    },
    [](sys_entity& e) {  // 9
        frame(e, 8);
        drop_box(e);
        speed_phase(e, kStormSpin);
    },
    [](sys_entity& e) {  // 10: the launch
        if (down_held(e))
            e.wspeed = 0;
        else
            e.wspeed -= kLaunch;
        e.sspeed = 0;
        re_sound_control(&e, kSoundCodeLaunch, 1, 1);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        re_sound_control(&e, kSoundCodeSwing, 1, 1);
        e.timeline_speed_orig *= 2.5;
        zoom_camera(e, kLaunchZoom);
    },
    [](sys_entity& e) { spin_round(e); },     // 11
    [](sys_entity& e) { spin_step(e, 10); },  // 12
    [](sys_entity& e) { spin_step(e, 11); },  // 13
    [](sys_entity& e) { spin_step(e, 12); },  // 14
    [](sys_entity& e) {                       // 15: the next round while any follow
        spin_step(e, 13);
        if (e.e_skill_cast[0] > 0) {
            e.e_skill_cast[0] -= 1;
            jump_to(e, kRoundTime);
        } else {
            jump_to(e, kEndTime);
        }
    },
    [](sys_entity& e) { e.wspeed = -kSettleRise; },  // 16
    [](sys_entity& e) {                              // 17
        end_super_armor(e);
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_storm_spin(MoveBook& book) {
    book.fill("tl_pc_1_5_s_2_0", kTimes, kMoments);
}

}  // namespace vm
