// Icycle Edge (skill 15), character 0's: four ice sweeps all around the
// actor that draw enemies in, each a new box so each can strike the same
// enemy again, then a last strike that throws a spinning ice disk forward.
// The disk pulses on by itself, one pulse more per learned level.

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/actors/projectiles/icicle_disk.h"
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

constexpr int kIcycleEdge = 35;
constexpr int kSkill = 15;

constexpr int kEffectCast = 1022;
constexpr int kEffectHaze = 1015;
// Two sound numberings are in use: kSoundCode values go to re_sound_control and kSoundCall values
// to re_sound_call, so one can't stand in for the other.
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCallVoice = 1004;
constexpr int kSoundCodeSweep = 10012;
constexpr int kSoundCodeFinisher = 10005;
constexpr int kSoundCallFinisher = 112;
constexpr int kSoundCallFinisherVoice = 1003;
constexpr Real kSweepShake = 5;
constexpr Real kFinisherShake = 15;
constexpr Real kPuffReach = 10;
// The ice puffs: one low drifting back, one high drifting on, in px per
// frame, the same in both facings.
constexpr Real kIcePuffOffset = 28;
constexpr Real kIcePuffSpeed = 12;
constexpr Real kIcePuffDepth = 5;

constexpr ZoomSettings kFinisherZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

// The attack_bonus pace fits the attack speed bonus that moment 0 adds to the timeline, so the
// trail can keep up with faster sweeps. The finisher's trail has a fixed pace instead.
constexpr TrailSettings kSweepTrail = {.dy = -20,
                                       .tilt_x = 70,
                                       .tilt_y = 0,
                                       .angle = 30,
                                       .xscale = -1.6,
                                       .yscale = 1.6,
                                       .speed = 7,
                                       .pace = TrailPace::attack_bonus,
                                       .sweep = 420,
                                       .direction = -1,
                                       .colour = 2,
                                       .top_layer = 252};
constexpr TrailSettings kFinisherTrail = {.dy = -20,
                                          .tilt_x = 70,
                                          .tilt_y = -15,
                                          .angle = 30,
                                          .xscale = -1.7,
                                          .yscale = 1.7,
                                          .speed = 9,
                                          .pace = TrailPace::fixed,
                                          .sweep = 420,
                                          .direction = -1,
                                          .colour = 2,
                                          .top_layer = 252};

// The sweeps pull what they strike toward the actor.
constexpr BoxSettings kSweepBox = {.xscale = 156,
                                   .yscale = 96,
                                   .shape = 1,
                                   .time = 2,
                                   .target_max = 8,
                                   .team = kTeamOthers,
                                   .damage = 0.15,
                                   .element = 2,
                                   .priority = 3,
                                   .x_knock = -8,
                                   .y_knock_air = 2,
                                   .motion = 10,
                                   .target_stiff = 6,
                                   .creater_stiff = 1,
                                   .effect = 7,
                                   .sound = 102,
                                   .shake_x = 14};
// Its sound call plays nothing: its hits sound through the ice element.
constexpr BoxSettings kFinisherBox = {.xscale = 156,
                                      .yscale = 96,
                                      .shape = 1,
                                      .time = 1,
                                      .target_max = 8,
                                      .team = kTeamOthers,
                                      .damage = 0.64,
                                      .element = 2,
                                      .priority = 3,
                                      .x_knock = 12,
                                      .x_knock_dir = 1,
                                      .motion = 12,
                                      .effect = 14,
                                      .sound = 104,
                                      .shake_x = 18};

void foot_dust(sys_entity& e) {
    if (!grounded(e)) return;
    feet_puff(e, 4, kPuffReach);
    small_edge_dust(e);
}
// The haze's region is the same in both facings.
void ice_haze(const sys_entity& e) {
    // The region is lopsided, reaching 300 px left and 200 px right. With the actor at x 1000 it
    // runs from 700 to 1200.
    re_effect_call(&e, kEffectHaze, 0.25, e.x - 300, e.x + 200, e.y - 96, e.y + 96);
}
// The puff's speed is set once, for the frame it is made in.
void ice_puff(const sys_entity& e, Real dy, Real speed) {
    auto* puff = eng::rt().world.create<eff_icicle_dust_obj>(e.x, e.y + dy);
    puff->hspeed = speed * delta_current;
    // A negative dy is above the actor, so this depth goes to the upper puff; the lower one keeps
    // the depth it was created with.
    if (dy < 0) puff->depth = kIcePuffDepth;
}
void lower_puff(const sys_entity& e) {
    ice_puff(e, kIcePuffOffset, -kIcePuffSpeed);
}
void upper_puff(const sys_entity& e) {
    ice_puff(e, -kIcePuffOffset, kIcePuffSpeed);
}

constexpr Real kFinisherTime = 76;

// Opens a sweep without a box; the strike follows four moments later in sweep_strike. The shake is
// assigned, not added, so repeated sweeps don't pile it up.
void sweep_start(sys_entity& e) {
    frame(e, 0);
    foot_dust(e);
    weapon_trail(e, kSweepTrail);
    ice_haze(e);
    lower_puff(e);
    g2().shakescreen_y = kSweepShake;
    re_sound_control(&e, kSoundCodeSweep, 1, 1);
}
void sweep_strike(sys_entity& e) {
    frame(e, 4);
    // An enemy struck by all four sweeps and the finisher's own box takes damage settings of 4 *
    // 0.15 + 0.64 = 1.24, the disk not counted.
    new_box(e, kSweepBox);
    ice_haze(e);
    upper_puff(e);
    g2().shakescreen_y = kSweepShake;
}

void finisher(sys_entity& e) {
    speed_phase(e, kIcycleEdge);
    frame(e, 8);
    weapon_trail(e, kFinisherTrail);
    foot_dust(e);
    ice_haze(e);
    lower_puff(e);
    upper_puff(e);
    // Moment 0 stored the level in slot 0, so the disk gets the level the cast began with.
    // Anything that overwrites the slot during the sweeps would change the disk.
    create_icicle_disk(e, static_cast<int>(e.e_skill_cast[0]));
    zoom_camera(e, kFinisherZoom);
    g2().shakescreen_x = kFinisherShake;
    re_sound_control(&e, kSoundCodeFinisher, 1, 1);
    re_sound_call(&e, kSoundCallFinisher);
    re_sound_call(&e, kSoundCallFinisherVoice);
    heavy_dust_behind(e);
    new_box(e, kFinisherBox);
}

// One sweep's seven moments, the k-th of the four.
constexpr std::array<MoveMoment, 7> kSweep = {
    [](sys_entity& e) { sweep_start(e); },  [](sys_entity& e) { frame(e, 1); },
    [](sys_entity& e) { frame(e, 2); },     [](sys_entity& e) { frame(e, 3); },
    [](sys_entity& e) { sweep_strike(e); }, [](sys_entity& e) { frame(e, 5); },
    [](sys_entity& e) { frame(e, 6); },
};

// Up to index 28 an entry equals its index; after that index 29 sits at time 76 and index 30 at
// 77. No moment lies between 28 and 76, the gap that moment 28 jumps across.
constexpr std::array<Real, 31> kTimes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28, kFinisherTime,
                                         77};
constexpr std::array<MoveMoment, 31> moments() {
    std::array<MoveMoment, 31> m{};
    m[0] = [](sys_entity& e) {
        show(e, kIcycleEdge, 0);
        drop_trail(e);
        slide_by(e, 0.8);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        e.motion_blur = 1;
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        re_effect_call(&e, kEffectCast, 1, e.x, e.x, e.y, e.y);
        re_sound_call(&e, kSoundCallVoice);
        // This adds to the speed instead of setting it, so it belongs in the opening moment.
        // Inside a sweep step it would be added four times.
        e.timeline_speed_orig += attack_speed_bonus(e);
    };
    // The remainder picks the step within a sweep: sweeps begin at moments 1, 8, 15 and 22 and
    // strike at 5, 12, 19 and 26. The last pass, k = 27, fills m[28] with step 6, which the
    // assignment below replaces, so the loop must run first.
    for (std::size_t k = 0; k < 28; ++k) m[1 + k] = kSweep[k % kSweep.size()];
    m[28] = [](sys_entity& e) {
        // The replaced sweep step showed image 6, so it is repeated here. Without the jump, 48
        // units of empty timeline would lie before the finisher. The target must be a time listed
        // in kTimes, which the shared constant ensures.
        frame(e, 6);
        jump_to(e, kFinisherTime);
    };
    m[29] = [](sys_entity& e) { finisher(e); };
    m[30] = [](sys_entity& e) {
        // The blur has been on since moment 0 and no earlier moment in this table clears it. The
        // key reset can wait until the end as well, since no moment here tests for a follow-up
        // press.
        e.motion_blur = 0;
        re_controll_key_atkreset(e);
        settle(e);
    };
    return m;
}
constexpr std::array<MoveMoment, 31> kMoments = moments();

}  // namespace

void pc0_icycle_edge(MoveBook& book) {
    // The timeline name contains neither move number 35 nor skill number 15, so search for the
    // name itself when tracing what plays this table.
    book.fill("e_player_skill_2_1_tl", kTimes, kMoments);
}

}  // namespace vm
