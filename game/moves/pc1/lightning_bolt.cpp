// Lightning Bolt (skill 21): a charge, then bolts thrown ahead, each drawn
// as one to four zigzags and striking once with a wide air box that stays
// where it was made. Weak bolts repeat while any skill key is held, up to
// 2 + L of them; letting go, or spending them, throws one strong bolt that
// ends the series. The first bolt is always weak.

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/lightning_bolt.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kLightningBolt = 33;
constexpr int kSkill = 21;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCodeCharge = 10015;
constexpr int kSoundCodeChargeVoice = 1112;
constexpr int kSoundCodeRecoil = 1107;
constexpr int kSoundCodeBolt = 10016;
constexpr int kSparkGlow = 62;
constexpr int kSparkFlash = 63;

// Weak bolts allowed after the first: 2 and one more per level.
constexpr Real kWeakBolts = 2;
constexpr Real kChargeShake = 12;
constexpr Real kBoltShake = 9;
constexpr Real kOrigin = 40;
constexpr Real kReachMin = 200;
constexpr Real kReachMax = 350;
constexpr Real kDrop = 30;
constexpr Real kJitter = 10;
constexpr int kStrongExtraBolts = 2;

constexpr ZoomSettings kZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

// The bolt's box: 200 px ahead, left where it was made, never holding the
// caster in hit-stop.
constexpr BoxSettings bolt_box(Real damage, int sound) {
    return {.xoffset = 200,
            .xscale = 200,
            .yscale = 100,
            .shape = 1,
            .time = 5,
            .target_max = 6,
            .team = kTeamOthers,
            .damage = damage,
            .element = 3,
            .priority = 3,
            .x_knock_dir = 1,
            .effect = 0,
            .sound = sound,
            .shake_y = 12};
}
constexpr BoxSettings weak_box() {
    BoxSettings b = bolt_box(0.25, 102);
    b.x_knock = 4;
    b.y_knock_air = 2;
    b.motion = 4;
    b.target_stiff = 5;
    return b;
}
constexpr BoxSettings strong_box() {
    BoxSettings b = bolt_box(1, 103);
    b.x_knock = 8;
    b.y_knock = 8;
    b.y_knock_air = 4;
    b.motion = 8;
    b.target_stiff = 14;
    return b;
}
constexpr BoxSettings kWeakBox = weak_box();
constexpr BoxSettings kStrongBox = strong_box();

bool strong(const sys_entity& e) {
    return e.e_skill_cast[0] <= 0;
}

// One drawn zigzag from near the origin toward a point ahead of it.
void zigzag(const sys_entity& e, Real ox) {
    eng::Rng& rng = eng::game_rng();
    const Real f = facing(e);
    const Real ahead = rng.random_range(kReachMin, kReachMax) * f;
    const Real down = rng.random_range(-kDrop, kDrop);
    const auto jx = static_cast<Real>(rng.irandom_range(-kJitter, kJitter));
    const auto jy = static_cast<Real>(rng.irandom_range(-kJitter, kJitter));
    auto& b = *eng::rt().world.create<eff_lightning_bolt>(ox + jx, e.y + jy);
    // Just in front of its caster, as a move's trails are: at the default
    // depth the character select's window would cover its showcase's bolts.
    b.depth = e.depth - 1;
    const Real tx = b.x + ahead;
    const Real ty = b.y + down;
    b.end_x = b.x + eng::point_distance(b.x, b.y, tx, ty);
    b.end_y = b.y;
    b.z = eng::point_direction(b.x, b.y, tx, ty);
    b.dx = b.end_x - b.x;
    b.dy = 0;
    b.event_user(0);
    particle_burst(kSparkGlow, 1, b.x + ahead, b.y);
    particle_burst(kSparkFlash, 1, b.x + ahead, b.y);
}

void bolt(sys_entity& e) {
    frame(e, 4);
    g2().shakescreen_y = kBoltShake;
    re_sound_control(&e, kSoundCodeBolt, 1, 1);
    const Real ox = e.x + kOrigin * facing(e);
    std::int64_t drawn = eng::game_rng().irandom_range(1, 2);
    if (strong(e)) drawn += kStrongExtraBolts;
    particle_burst(kSparkGlow, 1, ox, e.y);
    particle_burst(kSparkFlash, 1, ox, e.y);
    for (std::int64_t k = 0; k < drawn; ++k) zigzag(e, ox);
    standing_box(e, strong(e) ? kStrongBox : kWeakBox);
    zoom_camera(e, kZoom);
}

constexpr Real kBoltTime = 7;
constexpr Real kEndTime = 50;
constexpr std::array<Real, 12> kTimes = {0, 1, 2, 3, kBoltTime, 8, 9, kEndTime, 51, 52, 53, 54};
constexpr std::array<MoveMoment, 12> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kLightningBolt);
        e.e_skill_cast[0] = kWeakBolts + skill_level(e, kSkill);
        frame(e, 0);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        slide(e, -3);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2: the charge
        frame(e, 2);
        box_burst(e, kSparkGlow, 10);
        box_burst(e, kSparkFlash, 10);
        re_sound_control(&e, kSoundCodeCharge, 1, 1);
        g2().shakescreen_y = kChargeShake;
        re_sound_control(&e, kSoundCodeChargeVoice, 1, 1);
    },
    [](sys_entity& e) {  // 3: the recoil
        frame(e, 3);
        slide(e, -4);
        re_sound_control(&e, kSoundCodeRecoil, 1, 1);
    },
    [](sys_entity& e) { bolt(e); },      // 4
    [](sys_entity& e) { frame(e, 5); },  // 5
    [](sys_entity& e) {                  // 6: another bolt while held, one strong one at the end
        frame(e, 6);
        if (e.e_skill_cast[0] <= 0) {
            jump_to(e, kEndTime);
            return;
        }
        if (skill_key_held(e))
            e.e_skill_cast[0] -= 1;
        else
            e.e_skill_cast[0] = 0;
        jump_to(e, kBoltTime);
    },
    [](sys_entity& e) { frame(e, 7); },  // 7
    [](sys_entity& e) {                  // 8
        frame(e, 8);
        speed_phase(e, kLightningBolt);
    },
    [](sys_entity& e) { frame(e, 9); },   // 9
    [](sys_entity& e) { frame(e, 10); },  // 10
    [](sys_entity& e) {                   // 11
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_lightning_bolt(MoveBook& book) {
    book.fill("tl_pc_1_5_s_0_1", kTimes, kMoments);
}

}  // namespace vm
