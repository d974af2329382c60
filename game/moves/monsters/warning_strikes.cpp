// The specials of three strong monsters: each posts a red warning, shakes
// the screen and takes full super armor (switched off at its close), then
// strikes over an area: lightning called down where the player stands
// (1008), a wide ground wave (1017), or a storm of freezing shock pulses
// with extra monsters (1037). What they leave behind outlives them.

#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_particle.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/stage/spawn_point.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSpecialMotion = motion::kAttack3;
constexpr int kSoundCallStrike = 5000;
constexpr int kRockChips = 64;
constexpr int kDust = 0;

void warning() {
    constexpr int kCentredText = 0;
    constexpr eng::Colour kRed = 255;
    re_hud_game_msg(kCentredText, loc().LANG_WARNING, kRed, 0);
}

void shake(Real v) {
    g2().shakescreen_y = v;
}

// A black copy of the actor's frame riding on it, one depth in front.
void dark_flash(sys_entity& e) {
    constexpr int kPlain = 0;
    constexpr Real kPower = 0.075;
    constexpr Real kFade = 0.1;
    if (auto* image = re_effect_afterimage_call(e, e.x, e.y, kPlain, kPower,
                                                e.image_xscale * e.e_direction, e.image_yscale,
                                                kFade, e.e_angle, eng::kBlack, 0, 0, e.id(), 1))
        image->depth = e.depth - 1;
}

void stop(sys_entity& e) {
    e.wspeed = 0;
    e.sspeed = 0;
}

// --- e_a1_8_5s0_tl (1008): three strike circles, each at the player's feet
// where the player stands when it is made, struck 180 ticks later ---------

void strike_circle(const sys_entity& e) {
    constexpr Real kWait = 180;
    constexpr Real kDamage = 0.75;
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    if (player == nullptr) return;
    create_strike_marker(e, player->x, player->bbox_bottom(), kWait, kWait,
                         e.e_status_3[0] * kDamage);
}

void charge_step(sys_entity& e, int k) {
    re_sound_call(&e, kSoundCallStrike);
    frame(e, k);
    shake(6);
}

constexpr std::array<Real, 13> kLightningTimes = steady_times<13>();
constexpr std::array<MoveMoment, 13> kLightningMoments = {
    [](sys_entity& e) {
        show(e, kSpecialMotion, 0);
        stop(e);
        slide(e, -2);
        re_sound_call(&e, kSoundCallStrike);
        super_armor(e, Armor::full, 300, 0);
        shake(6);
        warning();
    },
    [](sys_entity& e) { charge_step(e, 1); },
    [](sys_entity& e) { charge_step(e, 2); },
    [](sys_entity& e) { charge_step(e, 3); },
    [](sys_entity& e) { charge_step(e, 4); },
    [](sys_entity& e) {
        shake(16);
        re_sound_call(&e, kSoundCallStrike);
        re_sound_control(&e, 120, 0, 1);
        frame(e, 5);
        strike_circle(e);
        white_burst(e);
    },
    [](sys_entity& e) { frame(e, 6); },
    [](sys_entity& e) { frame(e, 7); },
    [](sys_entity& e) { frame(e, 8); },
    [](sys_entity& e) { strike_circle(e); },
    [](sys_entity& e) { strike_circle(e); },
    [](sys_entity& e) { end_super_armor(e); },
    [](sys_entity& e) { settle(e); },
};

// --- e_a2_7_5s0_tl (1017): a wide flat wave along the ground below it -----

// The wave stays where it was made: the move's box, not following the actor.
void ground_wave(sys_entity& e) {
    constexpr BoxSettings kWave = strike_box({.yoffset = 85,
                                              .xscale = 300,
                                              .yscale = 16,
                                              .time = 8,
                                              .damage = 1,
                                              .x_knock = 16,
                                              .y_knock = 22,
                                              .motion = 14,
                                              .target_stiff = 12,
                                              .creater_stiff = 10,
                                              .effect = 0,
                                              .sound = 107,
                                              .shake_y = 18});
    constexpr BoxScale kScale = {.yoffset = true, .width = true};
    sys_deter& b = detached_box(e, e.x, e.y, scaled_box(kWave, kScale, e));
    e.deter_id[0] = b.id();
    constexpr Real kReach = 300;
    constexpr Real kDepth = 170;
    re_effect_particle(kRockChips, 0, 50, e.x - kReach, e.x + kReach, e.y + kDepth, e.y + kDepth,
                       kRegionRectangle, kSpreadEven);
}

constexpr std::array<Real, 10> kWaveTimes = steady_times<10>();
constexpr std::array<MoveMoment, 10> kWaveMoments = {
    [](sys_entity& e) {
        show_sprite(e, kSpecialMotion);
        stop(e);
        super_armor(e, Armor::full, 600, 0);
        shake(6);
        warning();
        dark_flash(e);
    },
    [](sys_entity& e) {
        frame(e, 1);
        shake(6);
    },
    [](sys_entity& e) {
        frame(e, 2);
        shake(6);
    },
    [](sys_entity& e) {
        frame(e, 3);
        shake(12);
    },
    [](sys_entity& e) {
        // From here on at 1.5 times the rate the move started at.
        e.timeline_speed_orig *= 1.5;
        frame(e, 4);
        slide(e, -4);
    },
    [](sys_entity& e) { frame(e, 5); },
    [](sys_entity& e) {
        frame(e, 6);
        white_burst(e);
        ground_wave(e);
    },
    [](sys_entity& e) { frame(e, 7); },
    [](sys_entity& e) {
        frame(e, 8);
        end_super_armor(e);
    },
    [](sys_entity& e) { settle(e); },
};

// --- tl_e_a4_7_5s0 (1037): freezing shock pulses anywhere in a 700 x 700
// square around it, and a few extra monsters while the stage is not full ---

void shock_pulses(const sys_entity& e) {
    constexpr Real kSpread = 350;
    auto& rng = eng::game_rng();
    for (int k = 0; k < 3; ++k) {
        const auto dx = static_cast<Real>(rng.irandom_range(-kSpread, kSpread));
        const auto dy = static_cast<Real>(rng.irandom_range(-kSpread, kSpread));
        create_time_wave(e, e.x + dx, e.y + dy);
    }
}

// Each try counts the actors present, of any team; the points made by the
// tries before have not spawned yet and do not count.
void adds(const sys_entity& e) {
    constexpr int kFull = 5;
    if (eng::rt().world.get<sys_entity>(g2().player_id) == nullptr) return;
    auto& rng = eng::game_rng();
    const auto tries = 1 + rng.irandom(2);
    for (std::int64_t k = 0; k < tries; ++k) {
        if (eng::rt().world.count(eng::type_of<sys_entity>()) >= kFull) continue;
        const auto x = static_cast<Real>(rng.irandom_range(e.bbox_left(), e.bbox_right()));
        auto& p = *eng::rt().world.create<enemy_create_obj<1034>>(x, e.y);
        p.time = 1;
        p.is_chaser = 1;
        p.pos_fix = 1;
        p.grade_per = 0.5;
        p.is_not_drop = kNoDropAll;
        p.spawn_time = 1;
    }
}

void stamp(sys_entity& e) {
    frame(e, 4);
    if (grounded(e))
        re_effect_particle(kDust, 0, 10, e.bbox_left(), e.bbox_right(), e.bbox_bottom(),
                           e.bbox_bottom(), kRegionEllipse, kSpreadGaussian);
    white_burst(e);
    shake(12);
    re_effect_particle(kRockChips, 0, 15, e.bbox_left(), e.bbox_right(), e.bbox_bottom(),
                       e.bbox_bottom(), kRegionRectangle, kSpreadEven);
    re_sound_control(&e, 120, 1, 1);
}

constexpr std::array<Real, 19> kStormTimes = steady_times<19>();
constexpr std::array<MoveMoment, 19> kStormMoments = {
    [](sys_entity& e) {
        show(e, motion::kAttack1, 0);
        shake(6);
        super_armor(e, Armor::full, 300, 0);
        warning();
        re_sound_control(&e, 10033, 1, 1);
        dark_flash(e);
    },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 3); },
    [](sys_entity& e) { re_sound_control(&e, 213, 1, 1); },
    [](sys_entity& e) { stamp(e); },
    [](sys_entity& e) {
        frame(e, 5);
        shake(12);
        shock_pulses(e);
        adds(e);
    },
    [](sys_entity& e) {
        frame(e, 6);
        shock_pulses(e);
    },
    [](sys_entity& e) {
        frame(e, 7);
        shock_pulses(e);
    },
    [](sys_entity& e) { shock_pulses(e); },
    [](sys_entity& e) {
        shock_pulses(e);
        adds(e);
    },
    [](sys_entity& e) { frame(e, 6); },
    [](sys_entity& e) { frame(e, 5); },
    [](sys_entity& e) { frame(e, 4); },
    [](sys_entity& e) { frame(e, 3); },
    [](sys_entity& e) { frame(e, 2); },
    [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) {
        frame(e, 0);
        end_super_armor(e);
    },
    [](sys_entity& e) { settle(e); },
};

}  // namespace

void monster_specials(MoveBook& book) {
    book.fill("e_a1_8_5s0_tl", kLightningTimes, kLightningMoments);
    book.fill("e_a2_7_5s0_tl", kWaveTimes, kWaveMoments);
    book.fill("tl_e_a4_7_5s0", kStormTimes, kStormMoments);
}

}  // namespace vm
