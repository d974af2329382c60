// Dancing Edge (skill 64), character 2's: under full super armor a dash at
// high speed with a harmless box riding behind that freezes every enemy it
// passes, then the dashed path behind is cut 3 times and once more per
// learned level, one cut a frame, and one heavy cut ends it under a white
// flash. Each cut is a band half the dashed distance wide, centred on the
// middle of the path: a dash stopped by a wall cuts a narrower band, and one
// that did not move cuts a band of width 0 at the actor.

#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/screen_flash.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kDancingEdge = 29;
constexpr int kSkill = 64;

constexpr int kCutsBase = 2;
constexpr Real kArmorTime = 300;
constexpr Real kDashSpeed = 32;
constexpr Real kBlur = 60;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeVoice = 1206;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeDash = 10019;
constexpr int kSoundCallSwing = 20002;

constexpr ZoomSettings kDashZoom = {.hold = 15, .factor = 1.3, .in = 1, .out = 1};
constexpr ZoomSettings kFinishZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

// What every box of the move shares: pushed from the actor, any other
// team, a rectangle 150 px either way up and down.
constexpr BoxSettings edge_box(BoxSettings b) {
    b.yscale = 150;
    b.shape = 0;
    b.team = kTeamOthers;
    b.priority = 3;
    b.target_max = 10;
    return b;
}

// Rides 20 px behind through the dash: no damage, no number, no hurt
// reaction, only 70 ticks of hit-stop.
constexpr BoxSettings kFreezeBox = edge_box({.xoffset = -20,
                                             .xscale = 20,
                                             .time = 30,
                                             .damage = 0,
                                             .motion = 0,
                                             .target_stiff = 70,
                                             .effect = -1,
                                             .sound = -1,
                                             .shake_y = -1,
                                             .number = 0});

// A band h either side of the point h behind the actor: the dashed path.
BoxSettings path_cut(Real h) {
    return edge_box({.xoffset = -h,
                     .xscale = h,
                     .time = 1,
                     .damage = 0.5,
                     .motion = 5,
                     .target_stiff = -20,
                     .creater_stiff = 2,
                     .effect = 5,
                     .sound = 102,
                     .shake_y = 10});
}
BoxSettings final_cut(Real h) {
    return edge_box({.xoffset = -h,
                     .xscale = h,
                     .time = 1,
                     .damage = 2,
                     .x_knock = 5,
                     .y_knock = 15,
                     .y_knock_air = 12,
                     .motion = 5,
                     .target_stiff = -25,
                     .creater_stiff = 8,
                     .effect = 12,
                     .sound = 103,
                     .shake_y = 15});
}

void ground_puff_4(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4);
}

// The dash runs from time 2 to 5; the path cuts repeat at time 12.
constexpr Real kCutTime = 12;
constexpr std::array<Real, 10> kTimes = {0, 1, 2, 3, 4, 5, kCutTime, 13, 14, 15};
constexpr std::array<MoveMoment, 10> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kDancingEdge);
        re_sound_control(&e, kSoundCodeVoice, 1, 1);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        e.e_skill_cast[0] = kCutsBase + skill_level(e, kSkill);
        slide(e, -3);
        super_armor(e, Armor::full, kArmorTime, 0);
        ground_puff_4(e);
    },
    [](sys_entity& e) { frame(e, 1); },  // 1
    [](sys_entity& e) {                  // 2: the dash
        frame(e, 2);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        re_effect_flash(0, 0, 1, 2, e.x, e.y);
        zoom_camera(e, kDashZoom);
        e.motion_blur = 1;
        slide(e, kDashSpeed);
        if (grounded(e))
            for (int k = 0; k < 2; ++k) dust_behind(e, kStandardDust, {0, 50});
        ground_puff_4(e);
        new_box(e, kFreezeBox);
        e.lith_temp = e.x;
    },
    [](sys_entity& e) { e.e_blen = kBlur; },  // 3
    [](sys_entity& e) { e.e_blen = 0; },      // 4
    [](sys_entity& e) {                       // 5: half the distance dashed
        e.lith_temp = eng::round_nearest(std::abs(e.lith_temp - e.x) * 0.5);
        slide_by(e, 0.1);
        frame(e, 0);
        e.motion_blur = 1;
        ground_puff_4(e);
        drop_box(e);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 6: a path cut, one a frame
        re_sound_call(&e, kSoundCallSwing);
        riding_box(e, path_cut(e.lith_temp));
        if (e.e_skill_cast[0] > 0) {
            e.e_skill_cast[0] -= 1;
            jump_to(e, kCutTime);
        }
    },
    [](sys_entity& e) { speed_phase(e, kDancingEdge); },  // 7
    [](sys_entity& e) {                                   // 8: the final cut
        riding_box(e, final_cut(e.lith_temp));
        re_effect_flash(0, eng::kWhite, 0.5, 2, e.x, e.y);
        zoom_camera(e, kFinishZoom);
    },
    [](sys_entity& e) {  // 9
        end_super_armor(e);
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc2_dancing_edge(MoveBook& book) {
    book.fill("tl_pc_2_5_s_1_0", kTimes, kMoments);
}

}  // namespace vm
