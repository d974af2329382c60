/*
 * Looks up one of five rows of factors by the level in the champion buff row and multiplies them
 * into the actor's scale and four status cells. The shared stats are scaled before the variant's
 * own change, because the walking and element steps read the scaled move speed and attack. The
 * skill grant comes last and is skipped for a row without a skill.
 */
#include "game/actors/champion.h"

#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/actors/buff.h"
#include "game/data/equip_bonus.h"
#include "game/effects/spawn_flash.h"

namespace vm {

namespace {

using eng::Real;

constexpr std::size_t kAttack = 0;
constexpr std::size_t kDefence = 1;
constexpr std::size_t kMoveSpeed = 5;
constexpr std::size_t kHitRecovery = 7;
constexpr std::size_t kWalkAcceleration = 4;
constexpr std::size_t kWalkTopSpeed = 5;

constexpr std::size_t kBonusStatusChance = 22;  // + element
constexpr Real kElementDamagePerAttack = 2;
constexpr Real kStatusChance = 0.5;

constexpr int kNoSkill = -1;

struct AiRow {
    Real mask = 0;
    Real distance = 0;
    Real distance2 = 0;
    Real chance = 0;
    Real cooldown = 0;
};

// Factors of 1 leave a stat as it is.
struct Variant {
    Real size = 1;
    Real attack = 1;
    Real defence = 1;
    Real move_speed = 1;
    Real hit_recovery = 1;
    int skill = kNoSkill;
    AiRow ai{};
};

// The index is the buff's level, so the rows must keep their order and match the three variant
// constants below.
constexpr std::array<Variant, 5> kVariants = {{
    {1.2, 0.9, 1, 0.9, 1.1, 108, {30, 0, 0, 25, 300}},
    {0.85, 1, 1, 1.3, 0.75, 107, {30, 400, 300, 35, 180}},
    {1, 0.5, 0.9, 1, 1, kNoSkill, {}},
    {0.9, 0.5, 0.9, 0.9, 1.2, 109, {14, 0, 0, 50, 360}},
    {1.1, 0.8, 1.1, 0.9, 1.1, 110, {30, 0, 0, 35, 420}},
}};
constexpr int kFastVariant = 1;
constexpr int kElementVariant = 2;
constexpr int kAuraVariant = 4;

// Writes the scaled current value to the base as well, so a difference between the two is gone
// afterwards. With whole set, an attack of 101 at 0.9 becomes 90.9 and is stored as 91.
void scale(sys_entity& e, std::size_t stat, Real factor, bool whole) {
    if (factor == 1) return;
    Real v = e.e_status_3[stat] * factor;
    if (whole) v = eng::round_nearest(v);
    e.e_status_3[stat] = v;
    e.e_status_3_orig[stat] = v;
}

// The walk quickens with the new move speed.
void fast(sys_entity& e) {
    // Reads the speed scale() has just stored, but multiplies the base physics, so the walk
    // follows the move speed and does not compound by itself.
    const Real speed = e.e_status_3[kMoveSpeed];
    e.e_physics[kWalkAcceleration] = e.e_physics_orig[kWalkAcceleration] * speed;
    e.e_physics[kWalkTopSpeed] = e.e_physics_orig[kWalkTopSpeed] * speed;
}

// The row's element, or one of 1-6 drawn and kept in the row when it names
// none, on the champion's weapon with twice its attack as element damage and
// an even chance of its status.
void elemental(sys_entity& e, BuffTable::value_type& row) {
    // The draw is written through the reference into the buff row, so a later call finds the same
    // element.
    if (row[2] < 1 || row[2] > 6) row[2] = static_cast<Real>(eng::game_rng().irandom_range(1, 6));
    const auto element = static_cast<std::size_t>(row[2]);
    for (EquipBonusGrid* grid : {&e.e_status_item, &e.e_status_item_orig}) {
        auto& weapon = (*grid)[kWeaponSlot];
        weapon[kBonusElement] = row[2];
        // The attack was halved and rounded just before, so an attack of 100 becomes 50 and gives
        // 100 element damage.
        weapon[kBonusElementDamage] = kElementDamagePerAttack * e.e_status_3[kAttack];
        // Element 3 lands in cell 25.
        weapon[kBonusStatusChance + element] = kStatusChance;
    }
}

void aura(const sys_entity& e) {
    auto* a = eng::rt().world.create<eff_champ_effect_4>(e.x, e.y);
    // The target is filled in before the event runs, so its handler can already read it.
    a->target_id = e.id();
    a->event_user(0);
}

}  // namespace

// Rolls: variant 2's element, when the row names none.
void re_entity_champion(sys_entity& e) {
    auto& row = e.e_buff[kBuffChampion];
    const auto v = static_cast<int>(row[1]);
    // The cast drops the fraction, so a level of 1.5 differs from its cast and is turned away like
    // -1 or 5.
    if (row[1] != v || v < 0 || v >= static_cast<int>(kVariants.size())) return;
    const Variant& c = kVariants[static_cast<std::size_t>(v)];
    e.image_xscale = e.image_xscale * c.size;
    e.image_yscale = e.image_yscale * c.size;
    scale(e, kAttack, c.attack, true);
    scale(e, kDefence, c.defence, false);
    scale(e, kMoveSpeed, c.move_speed, false);
    scale(e, kHitRecovery, c.hit_recovery, false);
    if (v == kFastVariant) fast(e);
    if (v == kElementVariant) elemental(e, row);
    if (v == kAuraVariant) aura(e);
    if (c.skill != kNoSkill)
        entity_ai_skill_grant(e, c.skill, c.ai.mask, c.ai.distance, c.ai.distance2, c.ai.chance,
                              c.ai.cooldown);
}

}  // namespace vm
