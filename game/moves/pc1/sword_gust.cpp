// Sword Gust (skill 22): under full armor the sword spins before the
// character like a whirlwind for four rounds, each pulling the enemies in
// with a damage-free gust (wider with the learned level) and then cutting
// them, and a dashing finisher in the pose of the third combo step.

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/assets/sprite_names.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_trail.h"
#include "game/effects/weapon_spin.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSwordGust = 34;
constexpr int kComboStep3 = 22;
constexpr int kSkill = 22;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCodeSpin = 10009;
constexpr int kSoundCodeSpinVoice = 1107;
constexpr int kSoundCallRound = 20002;
constexpr int kSoundCallSwing = 101;
constexpr int kSoundCodeDash = 1106;

constexpr Real kRounds = 4;
constexpr Real kArmorTime = 300;
constexpr Real kSwordX = 47;
constexpr Real kSwordY = -20;
constexpr Real kSwordTurn = 60;
constexpr Real kRoundShake = 10;
constexpr Real kDashBlur = 30;

constexpr eng::Colour kPaleCyan = 16579213;
constexpr eng::Colour kTeal = 8223265;
constexpr int kTopLayer = 254;

constexpr TrailSettings kGustTrail = {.dx = kSwordX,
                                      .dy = kSwordY,
                                      .xscale = -1.3,
                                      .yscale = 1.3,
                                      .speed = 8,
                                      .pace = TrailPace::attack_bonus,
                                      .sweep = 360,
                                      .direction = -1,
                                      .colour = 0,
                                      .top_layer = kTopLayer,
                                      .bright = kPaleCyan,
                                      .dark = kTeal};
// The finisher's trail turns at the whole attack speed.
constexpr TrailSettings kFinisherTrail = {.dy = -20,
                                          .tilt_x = 60,
                                          .tilt_y = 20,
                                          .angle = 180,
                                          .xscale = -1.6,
                                          .yscale = 1.7,
                                          .speed = 8,
                                          .pace = TrailPace::attack_speed,
                                          .sweep = 360,
                                          .direction = -1,
                                          .colour = 0,
                                          .top_layer = kTopLayer,
                                          .bright = kPaleCyan,
                                          .dark = kTeal};

// The gust pulls up to three toward the actor at a fixed 8 px a tick and
// staggers them in the first round only; its width grows 33 px a level.
constexpr Real kGustSize = 200;
constexpr Real kGustSizePerLevel = 33;
BoxSettings gust(Real level, Real rounds_left) {
    const Real size = kGustSize + kGustSizePerLevel * level;
    return {.xoffset = kSwordX,
            .yoffset = kSwordY,
            .xscale = size,
            .yscale = size,
            .shape = 1,
            .time = 1,
            .target_max = 3,
            .team = kTeamOthers,
            .damage = 0,
            .priority = 3,
            .x_knock_fix = -8,
            .motion = rounds_left == kRounds ? 6 : 0,
            .target_stiff = 0,
            .effect = -1,
            .sound = -1,
            .shake_y = -1,
            .number = 0};
}
constexpr BoxSettings kCut = {.xoffset = kSwordX,
                              .yoffset = kSwordY,
                              .xscale = 150,
                              .yscale = 150,
                              .shape = 1,
                              .time = 10,
                              .target_max = 8,
                              .team = kTeamOthers,
                              .damage = 0.38,
                              .priority = 3,
                              .x_knock = -4,
                              .y_knock = 8,
                              .y_knock_air = 5,
                              .motion = 5,
                              .target_stiff = 5,
                              .creater_stiff = 4,
                              .effect = 5,
                              .sound = 109,
                              .shake_y = 14};
constexpr BoxSettings kFinisher = {.xoffset = 45,
                                   .yoffset = -8,
                                   .xscale = 144,
                                   .yscale = 88,
                                   .shape = 1,
                                   .time = 10,
                                   .target_max = 8,
                                   .team = kTeamOthers,
                                   .x_ignore = 0,
                                   .damage = 0.76,
                                   .priority = 3,
                                   .x_knock = 14,
                                   .x_knock_dir = 1,
                                   .y_knock = 8,
                                   .y_knock_air = 4,
                                   .motion = 14,
                                   .target_stiff = 14,
                                   .creater_stiff = 12,
                                   .effect = 14,
                                   .sound = 103,
                                   .shake_y = 16};

// A gust trail rides on the actor but is not the move's: j_temp keeps the
// spinning sword.
void gust_trail(sys_entity& e) {
    const eng::InstId sword = e.j_temp;
    weapon_trail(e, kGustTrail);
    e.j_temp = sword;
}

// The sword spun before the actor in its back weapon layer's sprite, in
// front of it, turning the other way facing left.
void spinning_sword(sys_entity& e) {
    const Real f = facing(e);
    auto& s = *eng::rt().world.create_depth<eff_weapon_spin>(e.x, e.y, e.depth - 1);
    const int sprite = e.e_layer.get(kSwordGust, kLayerBack);
    s.sprite_index = sprite == kNoLayerSprite ? -1 : sprite;
    s.creater_id = e.id();
    s.image_angle = 0;
    s.x_offset = kSwordX * f;
    s.image_angle_power = -kSwordTurn * (1 + attack_speed_bonus(e)) * f;
    s.y_offset = kSwordY;
    e.j_temp = s.id();
}

constexpr Real kRoundTime = 1;
constexpr Real kFinisherTime = 61;
constexpr std::array<Real, 14> kTimes = {0,  kRoundTime, 2,  3,  4, kFinisherTime, 62, 63, 64,
                                         65, 66,         67, 68, 69};
constexpr std::array<MoveMoment, 14> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kSwordGust);
        e.e_skill_stock = kRounds;
        e.e_skill_cast[0] = skill_level(e, kSkill);
        drop_trail(e);
        frame(e, 0);
        spinning_sword(e);
        super_armor(e, Armor::full, kArmorTime, 0);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        gust_trail(e);
        re_sound_control(&e, kSoundCodeSpin, 1, 1);
        re_sound_control(&e, kSoundCodeSpinVoice, 1, 1);
        slide_by(e, 0.5);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: the gust
        frame(e, 1);
        new_box(e, gust(e.e_skill_cast[0], e.e_skill_stock));
    },
    [](sys_entity& e) { frame(e, 2); },  // 2
    [](sys_entity& e) {                  // 3: the cut
        frame(e, 3);
        new_box(e, kCut);
    },
    [](sys_entity& e) {  // 4: the next round, or the finisher
        frame(e, 0);
        gust_trail(e);
        re_sound_call(&e, kSoundCallRound);
        g2().shakescreen_y = kRoundShake;
        if (e.e_skill_stock > 1) {
            e.e_skill_stock -= 1;
            jump_to(e, kRoundTime);
        } else {
            jump_to(e, kFinisherTime);
        }
    },
    [](sys_entity& e) {  // 5: the finisher's pose
        drop_trail(e);
        show(e, kComboStep3, 0);
        re_e_equip_motion(e, kComboStep3);
        slide(e, -3);
        speed_phase(e, kSwordGust);
    },
    [](sys_entity& e) { frame(e, 1); },  // 6
    [](sys_entity& e) {                  // 7
        e.motion_blur = 1;
        e.e_blen = kDashBlur;
    },
    [](sys_entity& e) {  // 8: the dash
        frame(e, 2);
        e.e_blen = 0;
        slide(e, 12);
        re_sound_call(&e, kSoundCallSwing);
        re_sound_control(&e, kSoundCodeDash, 1, 1);
        if (grounded(e)) ground_puff(e, 4, e.bbox_left(), e.bbox_right());
        weapon_trail(e, kFinisherTrail);
    },
    [](sys_entity& e) { frame(e, 3); },  // 9
    [](sys_entity& e) {                  // 10: the finisher
        frame(e, 4);
        e.motion_blur = 0;
        new_box(e, kFinisher);
    },
    [](sys_entity& e) {  // 11
        frame(e, 5);
        slide(e, 1);
    },
    [](sys_entity& e) {  // 12
        end_super_armor(e);
        frame(e, 6);
    },
    [](sys_entity& e) {  // 13
        settle(e);
        re_controll_key_atkreset(e);
    },
};

}  // namespace

void pc1_sword_gust(MoveBook& book) {
    book.fill("tl_pc_1_5_s_1_0", kTimes, kMoments);
}

}  // namespace vm
