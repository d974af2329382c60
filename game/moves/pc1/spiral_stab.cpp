// Spiral Stab (skill 26): under full armor a spinning dash forward that
// stabs twice a pass; while any skill key is held the passes go on, up to
// 2 + 2 x L of them, and the move slides into the run-stop skid. The spiral
// trails are left behind along the dash, the same in both facings.

#include <array>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSpiralStab = 38;
constexpr int kSkill = 26;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeDash = 10018;
constexpr int kSoundCodeStab = 10025;

// Passes: 2 and two more per level.
constexpr Real kPasses = 2;
constexpr Real kPassesPerLevel = 2;
constexpr Real kArmorTime = 300;
constexpr Real kDash = 14;
constexpr Real kDashRise = 1;
constexpr Real kTrailScatter = 25;

constexpr eng::Colour kPaleLime = 6875332;
constexpr eng::Colour kDarkGreen = 2522142;
constexpr int kTopLayer = 253;

constexpr BoxSettings kStab = {.xoffset = 60,
                               .xscale = 120,
                               .yscale = 64,
                               .shape = 1,
                               .time = 10,
                               .target_max = 7,
                               .team = kTeamOthers,
                               .damage = 0.36,
                               .priority = 3,
                               .x_knock = 16,
                               .x_knock_dir = 1,
                               .y_knock = 1,
                               .y_knock_air = 1,
                               .motion = 5,
                               .target_stiff = 5,
                               .creater_stiff = 4,
                               .effect = 7,
                               .sound = 103,
                               .shake_y = 10};

void dash_step(sys_entity& e) {
    slide(e, kDash * (1 + attack_speed_bonus(e)));
    hop(e, kDashRise);
}

// A half turn of the spiral near the actor, following nothing.
void spiral_trail(sys_entity& e, Real angle) {
    const auto dx = static_cast<Real>(eng::game_rng().irandom_range(-kTrailScatter, kTrailScatter));
    eff_trail_slash* t =
        re_effect_slash_call(e, 0, e.x + dx, e.y, 0, 60, angle, -1, 1.2,
                             10 * (1 + attack_speed_bonus(e)), 180, 1, eng::kNoone);
    if (t == nullptr) return;
    e.j_temp = t->id();
    t->slash_index_2 = kTopLayer;
    t->image_blend_0 = kPaleLime;
    t->image_blend_1 = kDarkGreen;
}

void stab(sys_entity& e, Real trail_angle) {
    frame(e, 0);
    drop_box(e);
    spiral_trail(e, trail_angle);
    dash_step(e);
    new_box(e, kStab);
}

void dash_frame(sys_entity& e) {
    frame(e, 1);
    dash_step(e);
}

constexpr Real kPassTime = 1;
constexpr Real kEndTime = 50;
constexpr std::array<Real, 6> kTimes = {0, kPassTime, 2, 3, 4, kEndTime};
constexpr std::array<MoveMoment, 6> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kSpiralStab, 0);
        e.e_skill_cast[0] = kPasses + kPassesPerLevel * skill_level(e, kSkill);
        super_armor(e, Armor::full, kArmorTime, 0);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        e.motion_blur = 1;
        re_sound_control(&e, kSoundCodeDash, 1, 1);
    },
    [](sys_entity& e) {  // 1: a pass's first stab
        e.timeline_speed_orig += attack_speed_bonus(e);
        re_sound_control(&e, kSoundCodeStab, 1, 1);
        stab(e, 180);
    },
    [](sys_entity& e) { dash_frame(e); },  // 2
    [](sys_entity& e) {                    // 3: the second stab
        speed_phase(e, kSpiralStab);
        stab(e, 0);
    },
    [](sys_entity& e) {  // 4: another pass while held
        dash_frame(e);
        if (skill_key_held(e) && e.e_skill_cast[0] > 1) {
            e.e_skill_cast[0] -= 1;
            jump_to(e, kPassTime);
        } else {
            jump_to(e, kEndTime);
        }
    },
    [](sys_entity& e) {  // 5: into the skid
        end_super_armor(e);
        e.motion_blur = 0;
        slide_by(e, 0.5);
        re_controll_key_atkreset(e);
        to_skid(e);
    },
};

}  // namespace

void pc1_spiral_stab(MoveBook& book) {
    book.fill("tl_pc_1_5_s_3_0", kTimes, kMoments);
}

}  // namespace vm
