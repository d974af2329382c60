/*
 * Adds the pet's share to a hit between two actors, through two entry points that work on the same
 * Hit. One lets a weapon enchant take extra HP from the target, give it a status and use itself
 * up; the other rolls once for the hit, then lets ready pets strike for the attacker or guard for
 * the target. Power, kind and element come from the owner's pet slot, while the cooldown is kept
 * in the pet's own time[0].
 */
#include <cmath>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/buff.h"
#include "game/actors/hit.h"
#include "game/actors/hit_extras.h"
#include "game/actors/pet.h"
#include "game/actors/status_proc.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/stage_ui/hud_number.h"

namespace vm {

namespace {

using eng::Real;

constexpr std::size_t kPetSlot = 2;
constexpr std::size_t kBonusPetKind = 16;
constexpr std::size_t kBonusPetPower = 17;
constexpr std::size_t kBonusPetElement = 18;
constexpr int kKindAttack = 1;
constexpr int kKindGuard = 2;
constexpr int kRandomElement = 7;
constexpr std::size_t kHp = 1;

constexpr int kProcStatusBase = 13;   // status proc 13 + element
constexpr int kProcCounterBase = 19;  // the guard's proc on the attacker, 19 + element
constexpr int kEffectEnchantBase = 1013;
constexpr int kSoundEnchantBase = 108;
constexpr int kEnchantLastTarget = 3;  // targets before this one

constexpr int kSoundPet = 204;
constexpr int kEffectPetStrike = 1010;
constexpr int kEffectPetGuard = 1011;
constexpr int kEffectGuarded = 1013;
constexpr Real kPetCooldown = 300;
constexpr Real kDashTime = 30;
constexpr Real kDashDivisor = 10;

Real pet_power(const sys_entity& e) {
    return e.e_status_item[kPetSlot][kBonusPetPower];
}

int pet_kind(const sys_entity& e) {
    return static_cast<int>(e.e_status_item[kPetSlot][kBonusPetKind]);
}

// The pet element, a random one of 1-6 for 7.
int pet_element(const sys_entity& e, eng::Rng& rng) {
    const int element = static_cast<int>(e.e_status_item[kPetSlot][kBonusPetElement]);
    // The random element is drawn anew on each call, so a caller that needs the same element twice
    // must keep the answer.
    return element == kRandomElement ? static_cast<int>(rng.irandom_range(1, 6)) : element;
}

// Element 0 and the random marker 7 both fail here, so neither is ever added to a proc, effect or
// sound base.
bool is_element(int e) {
    return e >= 1 && e <= 6;
}

void dash(const sys_pet& pet, const sys_entity& at) {
    // The chase goes by pet id, so every pet that shares the id dashes along. Offsets of 0 aim it
    // at the actor itself instead of a station beside it.
    re_pet_chase(pet.pet_id, at.id(), kDashTime, 0, 0, kDashDivisor, kDashDivisor);
    re_sound_control(&pet, kSoundPet, 1, 1);
}

// The attack pet's own strike on the target: a round box of the pet power
// and element, armed at once.
void pet_strike(Hit& h, sys_pet& pet, eng::Rng& rng) {
    const int p = pet_element(h.attacker, rng);
    // Derived from the element kept above, so the box's element and its status agree: element 3
    // gives proc 16, element 0 gives none.
    const int proc = is_element(p) ? kProcStatusBase + p : 0;
    dash(pet, h.target);
    re_effect_call(&h.attacker, kEffectPetStrike, 1, pet.x, pet.x, pet.y, pet.y);
    auto& b = *eng::rt().world.create<sys_deter>(h.target.x, h.target.y);
    b.d_type_effect = 0;
    b.d_type_sound = 120;
    b.d_id_creater = h.attacker.id();
    b.d_tid_creater = h.attacker.t_id;
    b.d_trans_shape = 1;
    b.d_trans_x_scale = b.d_trans_y_scale = 64;
    b.d_hud_shake_y = 6;
    b.d_hud_number = kNumberSkill;
    b.d_target_damage = pet_power(h.attacker);
    b.d_time = 10;
    b.d_target_max = 2;
    b.d_type_priority = 0;
    b.d_type_team = kTeamOthers;
    b.d_type_element = p;
    b.d_type_buff = proc;
    b.d_target_motion = 12;
    b.d_target_stiff = 10;
    b.event_user(0);
    pet.time[0] = kPetCooldown;
}

// The guard pet takes the pet power off the hit (never below 1) and gives
// the attacker a status of its element.
void pet_guard(Hit& h, sys_pet& pet, eng::Rng& rng) {
    dash(pet, h.target);
    re_effect_call(&h.attacker, kEffectPetGuard, 1, pet.x, pet.x, pet.y, pet.y);
    re_effect_call(&h.target, kEffectGuarded, 1, h.target.x, h.target.x, h.target.y, h.target.y);
    // The floor of 1 is applied before rounding up, so the result is whole and at least 1: 10.4
    // against power 4 gives 6.4, then 7, while 3 against power 5 gives 1.
    h.damage = std::ceil(std::max<Real>(1, h.damage - pet_power(h.target)));
    const int element = static_cast<int>(h.target.e_status_item[kPetSlot][kBonusPetElement]);
    if (is_element(element)) {
        re_entity_buff_call(h.target, h.attacker, kProcCounterBase + element);
    } else if (element == kRandomElement) {
        re_entity_buff_call(
            h.target, h.attacker,
            static_cast<int>(rng.irandom_range(kProcCounterBase + 1, kProcCounterBase + 6)));
    }
    pet.time[0] = kPetCooldown;
}

}  // namespace

void hit_weapon_enchant(Hit& h) {
    sys_entity& a = h.attacker;
    sys_entity& t = h.target;
    auto& enchant = a.e_buff[kBuffWeaponEnchant];
    // Without an existing pet the enchant neither strikes nor is used up here, even while its buff
    // runs.
    if (enchant[0] < 1 || a.pc_pet_id <= 0 || !eng::rt().world.exists(a.pc_pet_id)) return;
    eng::Rng& rng = eng::game_rng();
    // Power 20 takes 18 to 22 HP. The loss goes straight to the target's HP, apart from h.damage,
    // and is drawn and applied even when the hit is not visible.
    const Real p = std::round(pet_power(a) * rng.random_range(0.9, 1.1));
    t.e_status_1[kHp] -= p;
    if (h.visible) re_hud_number_create(t.x, t.bbox_top(), kNumberSkill, 1, 0.75, 1, p);
    if (const int e = static_cast<int>(enchant[1]); is_element(e)) {
        // The status is given out of sight too; only the effect and sound depend on visibility.
        // Element 2 calls proc 15, effect 1015 and sound 112.
        re_entity_buff_call(a, t, kProcStatusBase + e);
        if (h.visible) {
            re_effect_call(&t, kEffectEnchantBase + e, 1, h.box.x, h.box.x, h.box.y, h.box.y);
            re_sound_call(&t, kSoundEnchantBase + 2 * e);
        }
    }
    // Cleared last, so the hit that ends the enchant still deals its power and status.
    if (h.box.target_count >= kEnchantLastTarget) enchant[0] = 0;
}

void hit_pet_actions(Hit& h) {
    eng::Rng& rng = eng::game_rng();
    // One chance in three, rolled once for the whole hit: on a failed roll no pet acts, and on a
    // good one every ready pet that fits may.
    if (rng.choose({0, 0, 1}) != 1) return;
    eng::rt().world.for_each<sys_pet>([&](sys_pet& pet) {
        if (pet.time[0] > 0) return;
        if (pet.creater_id == h.attacker.id() && pet_kind(h.attacker) == kKindAttack)
            pet_strike(h, pet, rng);
        else if (pet.creater_id == h.target.id() && pet_kind(h.target) == kKindGuard)
            pet_guard(h, pet, rng);
    });
}

}  // namespace vm
