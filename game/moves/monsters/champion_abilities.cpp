// The champion abilities, which some monster types own in their own skill
// slots too: a blink behind the target (Chase), a spell of super armor (Iron
// Wall), a heal of nearby allies (Recovery) and copies of the caster
// (Monster Summon); and type 1027's heal, which also heals itself and
// throws enemies back. Each does its work at once and ends as a monster
// ability ends.

#include <algorithm>
#include <array>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/core/sound.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_particle.h"
#include "game/effects/rings.h"
#include "game/effects/spawn_flash.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/stage/entity_dummy.h"

namespace vm {

namespace {

using eng::Real;

constexpr std::array<Real, 1> kOneMoment = {0};

// --- tl_e_champ_i, Iron Wall: super armor for a minute or two of ticks,
// longer by the hurt time left (up to 300) -----------------------------------

void iron_wall(sys_entity& e) {
    constexpr Real kBase = 60;
    constexpr Real kSpread = 60;
    constexpr Real kHurtCounted = 300;
    const auto spread = static_cast<Real>(eng::game_rng().irandom(kSpread));
    super_armor(e, Armor::full, kBase + spread + std::min(kHurtCounted, e.e_motion_delay), 0);
    ability_end(e);
}

constexpr std::array<MoveMoment, 1> kIronWallMoments = {iron_wall};

// --- tl_e_champ_s, Chase: a blink to the target's back, back to back with it
// ------------------------------------------------------------------------

constexpr int kSmoke = 26;
constexpr int kSparks = 97;

// A still black copy left where the actor stands, drawn at depth 0.
void still_shadow(sys_entity& e) {
    constexpr int kPlain = 0;
    constexpr Real kPower = 0.075;
    constexpr Real kFade = 0.075;
    re_effect_afterimage_call(e, e.x, e.y, kPlain, kPower, e.image_xscale * e.e_direction,
                              e.image_yscale, kFade, e.e_angle, eng::kBlack, 0, 0, eng::kNoone, 0);
}

void vanish_puff(const sys_entity& e, int sparks) {
    re_effect_particle(kSmoke, 0, 2, e.x, e.x, e.y, e.y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kSparks, 0, sparks, e.bbox_left(), e.bbox_right(), e.bbox_top(),
                       e.bbox_bottom(), kRegionEllipse, kSpreadGaussian);
}

void chase(sys_entity& e) {
    still_shadow(e);
    vanish_puff(e, 5);
    const auto* target = eng::rt().world.get<sys_entity>(e.enemy_near);
    if (target == nullptr) return;
    const Real x = target->e_direction == 1 ? target->bbox_left() : target->bbox_right();
    const Real y = target->y;
    if (!eng::rt().collision.place_free(e, x, y)) return;
    e.x = x;
    e.y = y;
    e.e_direction = target->e_direction == 1 ? -1 : 1;
    still_shadow(e);
    const auto sparks = static_cast<int>(eng::game_rng().irandom_range(5, 10));
    vanish_puff(e, sparks);
    super_armor(e, Armor::full, 25, 0);
}

constexpr std::array<Real, 2> kChaseTimes = {0, 1};
constexpr std::array<MoveMoment, 2> kChaseMoments = {chase, ability_end};

// --- tl_e_champ_h, Recovery, and e_a3_7_h_tl, the heal of type 1027 -------

constexpr int kHealSoundCode = 203;

void heal_glow(const sys_entity& e) {
    re_sound_control(&e, kHealSoundCode, 1, 1);
    for (const int type : {104, 105})
        re_effect_particle(type, 0, 1, e.x, e.x, e.y, e.y, kRegionEllipse, kSpreadEven);
}

void heal_ring(const sys_entity& e, Real size, Opt<eng::Colour> colour) {
    constexpr int kGrowing = 1;
    auto& ring = *eng::rt().world.create<dark_circle_eff_obj>(e.x, e.y);
    ring.effect_type = kGrowing;
    ring.circle_size = size;
    if (colour.set) ring.image_blend = colour.value;
}

// Heal boxes give raw amounts (mode 2): a negative damage heals.
constexpr int kRawAmount = 2;
constexpr int kNoPush = 0;
constexpr int kHealEffect = 1000;
constexpr int kHealSound = 10001;
constexpr int kHealNumber = 2;

// Up to three allies around the caster, never the caster, by attack x 1..2.
void heal_allies(sys_entity& e) {
    BoxSettings b = {.xscale = 500,
                     .yscale = 250,
                     .shape = 1,
                     .time = 2,
                     .target_max = 3,
                     .team = kTeamAllies,
                     .caster_stat = kRawAmount,
                     .priority = kNoPush,
                     .effect = kHealEffect,
                     .sound = kHealSound,
                     .number = kHealNumber};
    b.damage = -(1 + eng::game_rng().random(1));
    detached_box(e, e.x, e.y, b);
}

void recovery(sys_entity& e) {
    constexpr eng::Colour kOrange = 4235519;
    heal_glow(e);
    heal_ring(e, 500, kOrange);
    heal_allies(e);
    ability_end(e);
}

void heal_1027(sys_entity& e) {
    constexpr BoxSettings kSelf = {.xscale = 32,
                                   .yscale = 32,
                                   .shape = 1,
                                   .time = 1,
                                   .target_max = 1,
                                   .team = kTeamOwner,
                                   .damage = -0.5,
                                   .caster_stat = kRawAmount,
                                   .priority = kNoPush,
                                   .effect = kHealEffect,
                                   .sound = kHealSound,
                                   .number = kHealNumber};
    // Throws up to three enemies back from the caster, with no damage, hurt
    // or hit-stop.
    constexpr BoxSettings kPush = {.xscale = 300,
                                   .yscale = 300,
                                   .shape = 1,
                                   .time = 1,
                                   .target_max = 3,
                                   .team = kTeamOthers,
                                   .damage = 0,
                                   .priority = 3,
                                   .x_knock = 14,
                                   .y_knock = 5,
                                   .motion = 0,
                                   .target_stiff = 0,
                                   .effect = -1,
                                   .sound = -1,
                                   .shake_y = -1,
                                   .number = 0};
    heal_glow(e);
    heal_ring(e, 350, {});
    heal_allies(e);
    detached_box(e, e.x, e.y, kSelf);
    riding_box(e, kPush);
    ability_end(e);
}

constexpr std::array<MoveMoment, 1> kRecoveryMoments = {recovery};
constexpr std::array<MoveMoment, 1> kHeal1027Moments = {heal_1027};

// --- tl_e_champ_m, Monster Summon: up to three smaller copies of the caster
// on its team, spawned at once ------------------------------------------

void copies(sys_entity& e) {
    constexpr int kCap = 3;
    const int room = kCap - count_summons(e, kCap);
    if (room > 0) {
        re_effect_spawn_call(e, e.id());
        const auto n = eng::game_rng().irandom_range(1, room);
        for (std::int64_t k = 0; k < n; ++k) {
            entity_dummy& p = summon_point(e);
            p.image_xscale = 0.8;
            p.image_yscale = 0.8;
            p.spawn_id = e.e_id;
            p.summoner_id = e.id();
            p.patrol_target_fix = e.id();
            p.is_patrol = 1;
            p.patrol_x_range_fix = 64;
            p.time = 1;
            p.is_chaser = 1;
            p.pos_fix = 1;
            p.grade_per = 0.6;
            p.hp_per = 1.4;
            p.is_not_drop = kNoDropAll;
            p.team_id = e.t_id;
            p.spawn_effect_fix = 0;
            p.spawn_string_fix = -1;
            p.event_user(0);
        }
    }
    ability_end(e);
}

constexpr std::array<MoveMoment, 1> kCopiesMoments = {copies};

}  // namespace

void monster_champion_abilities(MoveBook& book) {
    book.fill("tl_e_champ_i", kOneMoment, kIronWallMoments);
    book.fill("tl_e_champ_s", kChaseTimes, kChaseMoments);
    book.fill("tl_e_champ_h", kOneMoment, kRecoveryMoments);
    book.fill("e_a3_7_h_tl", kOneMoment, kHeal1027Moments);
    book.fill("tl_e_champ_m", kOneMoment, kCopiesMoments);
}

}  // namespace vm
