// Dark Gate (skill 13), character 0's and its double's: a gate of darkness
// opened a short way ahead, a wide field dragging the nearest enemies to it
// without damage (wider and taking more of them with each learned level),
// and a small dark core that strikes hard and stuns. Both boxes ride on the
// actor and outlive the move.

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/dark_hole_core.h"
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

// The cast pose and base rate are those of Fire Shield's motion.
constexpr int kCastPose = 30;
constexpr int kSkill = 13;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCallVoice = 1004;
constexpr int kSoundCodeGate = 10008;

// The gate stands 60 px ahead, 10 above the actor's origin.
constexpr Real kGateAhead = 60;
constexpr Real kGateAbove = 10;
// The pull field's size and its hurt time grow with the level, as does the
// number of enemies it drags.
constexpr Real kPullSize = 250;
constexpr Real kPullSizePerLevel = 50;
constexpr Real kPullHurt = 15;
constexpr Real kPullHurtPerLevel = 10;
constexpr int kPullTargets = 2;
constexpr Real kGateShakeX = 8;
constexpr Real kGateShakeY = 12;

constexpr ZoomSettings kZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 10};

// No damage, number, spark, sound or shake: a hurt reaction and a throw
// toward the actor.
constexpr BoxSettings kPullBox = {.xoffset = kGateAhead,
                                  .yoffset = -kGateAbove,
                                  .shape = 1,
                                  .time = 1,
                                  .team = kTeamOthers,
                                  .damage = 0,
                                  .priority = 3,
                                  .x_knock = -12,
                                  .y_knock = 1,
                                  .target_stiff = 5,
                                  .effect = -1,
                                  .sound = -1,
                                  .shake_y = -1,
                                  .number = 0};
// A forced stun: hurt base 1 and 20 ticks of hit-stop, even over a longer
// one; the actor itself takes none.
constexpr BoxSettings kCoreBox = {.xoffset = kGateAhead,
                                  .yoffset = -kGateAbove,
                                  .xscale = 120,
                                  .yscale = 120,
                                  .shape = 1,
                                  .time = 25,
                                  .target_max = 5,
                                  .team = kTeamOthers,
                                  .damage = 2.1,
                                  .element = 5,
                                  .priority = 3,
                                  .x_knock = 1,
                                  .y_knock = 1,
                                  .motion = -1,
                                  .target_stiff = -20,
                                  .creater_stiff = 0,
                                  .effect = 0,
                                  .sound = 107,
                                  .shake_y = 6};

void dust(sys_entity& e) {
    if (grounded(e)) dust_both_edges(e, kStandardDust, {-50, 25}, 2);
}

void gate(sys_entity& e) {
    frame(e, 0);
    dust(e);
    const Real level = e.e_skill_cast[0];
    const Real size = kPullSize + kPullSizePerLevel * level;
    BoxSettings pull = kPullBox;
    pull.xscale = size;
    pull.yscale = size;
    pull.target_max = kPullTargets + static_cast<int>(level);
    pull.motion = kPullHurt + kPullHurtPerLevel * level;
    riding_box(e, pull);
    riding_box(e, kCoreBox);
    const Real gx = e.x + kGateAhead * facing(e);
    const Real gy = e.y - kGateAbove;
    eng::rt().world.create<dark_circle_eff_obj>(gx, gy)->circle_size = size;
    // The hole shakes the screen its own way; the gate's shake below wins.
    eng::rt().world.create<eff_dark_hole_obj>(gx, gy);
    zoom_camera(e, kZoom);
    re_sound_control(&e, kSoundCodeGate, 1, 1);
    g2().shakescreen_x = kGateShakeX;
    g2().shakescreen_y = kGateShakeY;
}

constexpr std::array<Real, 7> kTimes = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<MoveMoment, 7> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kCastPose, 0);
        slide(e, -2);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        re_sound_call(&e, kSoundCallVoice);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) { frame(e, 0); },  // 1
    [](sys_entity& e) { dust(e); },      // 2
    [](sys_entity& e) { gate(e); },      // 3
    [](sys_entity& e) {                  // 4
        dust(e);
        speed_phase(e, kCastPose);
    },
    [](sys_entity& e) { dust(e); },  // 5
    [](sys_entity& e) {              // 6
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_dark_gate(MoveBook& book) {
    book.fill("e_player_skill_1_1_tl", kTimes, kMoments);
}

}  // namespace vm
