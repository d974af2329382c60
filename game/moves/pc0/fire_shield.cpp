// Fire Shield (skill 11), character 0's and its double's: a wall of flame
// in front, half super armor that cuts the damage of frontal hits and thorns
// that burn every attacker, held up while any skill key is held, for a
// number of passes that grows with the learned level. No box of its own.

#include <algorithm>
#include <array>

#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/actors/controller.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/particle_types.h"
#include "game/moves/move_book.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kFireShield = 30;
constexpr int kSkill = 11;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSoundCallVoice = 1000;
constexpr int kSoundCodeFlame = 10006;

// The passes of the hold loop: 45 and 15 more per level.
constexpr Real kPasses = 45;
constexpr Real kPassesPerLevel = 15;
// The half armor's damage share: 0.6 less 0.06 a level, never below 0.2.
constexpr Real kArmorDamage = 0.6;
constexpr Real kArmorDamagePerLevel = 0.06;
constexpr Real kArmorDamageFloor = 0.2;
constexpr Real kArmorMark = 101;
constexpr Real kArmorTime = 30;
constexpr Real kThornsTime = 18;
constexpr Real kThornsFactor = 1.6;
// What each hold moment leaves on both rows: the shield lapses this many
// ticks after the last one.
constexpr Real kHeldTime = 3;
constexpr Real kHalfArmor = 1;

constexpr ZoomSettings kZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

// Both flames are aimed by the facing before each burst at the sprite's
// front: the jet straight back, the sparks sprayed back and falling behind.
void flame_burst(sys_entity& e, int jets, int sparks) {
    const bool left = facing(e) < 0;
    const Real back = left ? 0 : 180;
    aim_particles(kPartJetFlare, back, back);
    if (left)
        aim_particles(kPartJetSparks, -120, 120, 0.1, back);
    else
        aim_particles(kPartJetSparks, 60, 300, 0.1, back);
    const Real x = e.x + sprite_xoffset(e) * facing(e);
    particle_burst(kPartJetFlare, jets, x, e.y);
    particle_burst(kPartJetSparks, sparks, x, e.y);
}

// A hold moment renews the time of both rows. The armor is renewed only
// while it still stands as the half armor: a hit from behind broke it, and
// a time written into the broken row would raise it again as full armor.
void hold(sys_entity& e) {
    auto& armor = e.e_buff[kBuffSuperArmor];
    if (armor[1] == kHalfArmor) armor[0] = kHeldTime;
    e.e_buff[kBuffThorns][0] = kHeldTime;
    flame_burst(e, -2, -2);
}

constexpr Real kHoldTime = 1;
constexpr std::array<Real, 5> kTimes = {0, kHoldTime, 2, 3, 4};
constexpr std::array<MoveMoment, 5> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kFireShield);
        const Real level = skill_level(e, kSkill);
        e.e_skill_cast[0] = kPasses + kPassesPerLevel * level;
        half_super_armor(e, kArmorTime,
                         std::max(kArmorDamageFloor, kArmorDamage - kArmorDamagePerLevel * level),
                         kArmorMark);
        slide(e, -2);
        if (grounded(e)) feet_puff(e, 4, 10);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        re_sound_call(&e, kSoundCallVoice);
        re_sound_control(&e, kSoundCodeFlame, 1, 1);
        zoom_camera(e, kZoom);
        re_entity_buff(e.id(), kBuffThorns, 0, kThornsTime, -1, kThornsFactor, -1, -1);
        flame_burst(e, 2, 8);
    },
    [](sys_entity& e) { hold(e); },  // 1
    [](sys_entity& e) {              // 2: the hold loop
        hold(e);
        if (skill_key_held(e) && e.e_skill_cast[0] > 0) {
            e.e_skill_cast[0] -= 1;
            jump_to(e, kHoldTime);
        }
    },
    [](sys_entity& e) {  // 3
        if (e.e_buff[kBuffThorns][0] >= 1)
            re_entity_buff(e.id(), kBuffThorns, 1, 1, -1, -1, -1, -1);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 4
        speed_phase(e, kFireShield);
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_fire_shield(MoveBook& book) {
    book.fill("e_player_skill_0_1_tl", kTimes, kMoments);
}

}  // namespace vm
