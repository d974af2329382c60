#include "game/actors/hit_extras.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/attack_box.h"
#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/hit.h"
#include "game/actors/status_proc.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/equip_bonus.h"
#include "game/data/item_reads.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_objects.h"
#include "game/stage_ui/hud_number.h"

namespace vm {

namespace {

using eng::Real;

constexpr std::size_t kArmourSlot = 1;

// Bonus-table columns.
constexpr std::size_t kCounterElement = 13;
constexpr std::size_t kCounterDamage = 15;
constexpr std::size_t kWeaponStatus = 22;  // + element 1-6
constexpr std::size_t kArmourStatus = 28;  // + element 1-6
constexpr std::size_t kEpicOnAttack = 35;  // + effect 0-3
constexpr std::size_t kEpicWhenHit = 39;   // + effect 0-3

// Status cells.
constexpr std::size_t kAttack = 0;
constexpr std::size_t kDefence = 1;
constexpr std::size_t kHp = 1;

constexpr Real kLevelFactor = 45;
constexpr int kElementEffectBase = 1022;
constexpr int kElementSoundBase = 108;

// The extra damage numbers: style 5, flow 1 (arc), scale 0.75, size 1.
constexpr int kExtraStyle = 5;
constexpr int kExtraFlow = 1;
constexpr Real kExtraScale = 0.75;
constexpr Real kExtraSize = 1;

constexpr Real kThornsFlash = 6;
constexpr int kThornsEffect = 0;

// The epic effects, tried in this order, and their proc cooldowns.
enum class Epic { lightning, super_armor, summon, time_wave };
constexpr Real kLightningCooldown = 480;
constexpr Real kEpicCooldown = 600;
constexpr int kMostExtraMarkers = 4;
constexpr Real kMarkerScatter = 200;
constexpr Real kMarkerWait = 30;
constexpr Real kMarkerAnimation = 120;
constexpr Real kMarkerDamage = 0.35;
constexpr int kSummonAlliesAtMost = 1;
constexpr int kSummonLevelBelowWeapon = 8;
constexpr eng::Colour kSummonFlash = 16739072;

constexpr Real kLightBringerShare = 0.27;
constexpr Real kOrbChance = 10;
constexpr Real kOrbChancePerLevel = 1.5;

constexpr Real kEndureChancePerLevel = 2;
constexpr Real kEndureArmorTicks = 12;
constexpr Real kEndureArmorPerLevel = 6;
constexpr Real kEndureCooldown = 300;
constexpr Real kEndureCooldownPerLevel = 3;
constexpr int kPreservationSound = 10011;
constexpr Real kPreservationCooldown = 1800;
constexpr int kDoubleImage = 2;
constexpr Real kImageFade = 0.035;
constexpr int kColourShader = 3;

Real level(const sys_entity& a) {
    return a.e_status_0[1][1];
}

bool is_character(const sys_entity& a) {
    return a.e_id >= 0 && a.e_id <= 2;
}

// The defender's defence as a share of its defence and 45 times the other
// side's level; with nothing under the fraction it is no defence, as in the
// hit's own damage.
Real defence_share(const sys_entity& defender, const sys_entity& other) {
    const Real d = defender.e_status_3[kDefence];
    const Real under = d + kLevelFactor * level(other);
    return under != 0 ? d / under : 0;
}

Real spread(eng::Rng& rng) {
    return rng.random_range(0.9, 1.1);
}

void extra_number(const sys_entity& on, Real value) {
    re_hud_number_create(on.x, on.bbox_top(), kExtraStyle, kExtraFlow, kExtraScale, kExtraSize,
                         value);
}

// A buff row's ticks or charges.
Real& row_time(sys_entity& a, int row) {
    return a.e_buff[static_cast<std::size_t>(row)][0];
}

// Rolls: the one-in-three draw, then the spread.
void element_strike(Hit& h, eng::Rng& rng) {
    const auto& weapon = h.attacker.e_status_item[kWeaponSlot];
    const Real e = weapon[kBonusElement];
    const Real w = weapon[kBonusElementDamage];
    const Real f = defence_share(h.target, h.attacker);
    // An attacker without attack gives the strike nothing to scale by.
    const Real attack = h.attacker.e_status_3[kAttack];
    const Real ratio = attack != 0 ? h.box.d_target_damage / attack : 0;
    const Real strike = std::floor(w * ratio * 3 * (1 - f)) * spread(rng);
    h.box.d_type_element = static_cast<int>(e);
    h.target.e_status_1[kHp] -= std::floor(strike);
    if (h.visible) extra_number(h.target, std::floor(strike));
}

// The reflect shows its own element's hit on the attacker.
void element_reflect(Hit& h, eng::Rng& rng) {
    const auto& armour = h.target.e_status_item[kArmourSlot];
    const int e = static_cast<int>(armour[kCounterElement]);
    const Real c = armour[kCounterDamage];
    const Real f = defence_share(h.attacker, h.target);
    const Real reflect = std::floor(c * 3 * (1 - f)) * spread(rng);
    sys_entity& a = h.attacker;
    if (h.visible) {
        re_effect_call(&h.target, kElementEffectBase + e, 1, a.x, a.x, a.y, a.y);
        re_sound_call(&a, kElementSoundBase + 2 * e);
        extra_number(a, std::floor(reflect));
    }
    a.e_status_1[kHp] -= std::floor(reflect);
}

void lightning(sys_entity& bearer, const sys_entity& opponent, eng::Rng& rng) {
    const auto markers = 1 + rng.irandom(kMostExtraMarkers);
    for (std::int64_t n = 0; n < markers; ++n) {
        const auto dx = static_cast<Real>(rng.irandom_range(-kMarkerScatter, kMarkerScatter));
        create_strike_marker(bearer, opponent.x + dx, opponent.bbox_bottom(), kMarkerWait,
                             kMarkerAnimation, bearer.e_status_3[kAttack] * kMarkerDamage);
    }
    row_time(bearer, kBuffProcCooldown) = kLightningCooldown;
}

void super_armor(sys_entity& bearer, eng::Rng& rng) {
    re_entity_buff(bearer.id(), kBuffSuperArmor, 0, static_cast<Real>(rng.irandom_range(30, 60)),
                   -1, -1, -1, -1);
    row_time(bearer, kBuffProcCooldown) = kEpicCooldown;
}

// The summon's level follows the player's weapon, 8 below its item level.
int summon_level() {
    const auto weapon = item_reads().equipped(static_cast<int>(kWeaponSlot));
    const int w = weapon ? weapon->level : 1;
    return std::max(1, w - kSummonLevelBelowWeapon);
}

void summon(sys_entity& bearer) {
    int allies = 0;
    eng::rt().world.for_each<sys_entity>([&](const sys_entity& e) {
        if (e.t_id == bearer.t_id && e.id() != bearer.id()) ++allies;
    });
    if (allies <= kSummonAlliesAtMost) {
        if (auto* spawn = actor_hooks().re_epic_summon) spawn(bearer, summon_level());
        eng::rt().world.create<eff_stage_spawn_obj>(bearer.x, bearer.y)->image_blend = kSummonFlash;
    }
    row_time(bearer, kBuffProcCooldown) = kEpicCooldown;
}

void time_wave(sys_entity& bearer, const sys_entity& opponent) {
    create_time_wave(bearer, opponent.x, opponent.y);
    row_time(bearer, kBuffProcCooldown) = kEpicCooldown;
}

// The gate is tested once: each effect that fires sets the cooldown, and a
// later one may still fire in the same hit. Rolls, per effect in order: the
// chance (only when it is above 0), then the effect's own.
void epic_slot(sys_entity& bearer, const sys_entity& opponent, std::size_t slot) {
    if (row_time(bearer, kBuffProcCooldown) != -1) return;
    eng::Rng& rng = eng::game_rng();
    const auto& bonus = bearer.e_status_item[slot];
    for (const Epic epic : {Epic::lightning, Epic::super_armor, Epic::summon, Epic::time_wave}) {
        const auto k = static_cast<std::size_t>(epic);
        const Real p = bonus[kEpicOnAttack + k] + bonus[kEpicWhenHit + k];
        if (p <= 0 || rng.random(1) > p) continue;
        switch (epic) {
            case Epic::lightning:
                lightning(bearer, opponent, rng);
                break;
            case Epic::super_armor:
                super_armor(bearer, rng);
                break;
            case Epic::summon:
                summon(bearer);
                break;
            case Epic::time_wave:
                time_wave(bearer, opponent);
                break;
        }
    }
}

// The player's weapon gives its own element back once the charges are spent.
void end_light_bringer(sys_entity& a) {
    auto& weapon = a.e_status_item[kWeaponSlot];
    const auto& orig = a.e_status_item_orig[kWeaponSlot];
    weapon[kBonusElement] = orig[kBonusElement];
    weapon[kBonusElementDamage] = orig[kBonusElementDamage];
    for (const eng::InstId id : a.e_layer_id)
        if (auto* layer = id > 0 ? eng::rt().world.get<layer_parent_obj>(id) : nullptr)
            layer->is_lightbring = 0;
}

// Only a box's first hit since it was (re-)armed spends a charge.
void light_bringer(Hit& h, eng::Rng& rng) {
    sys_entity& a = h.attacker;
    Real& charges = row_time(a, kBuffLightBringer);
    if (h.box.d_type_element != 0 || charges < 0) return;
    const Real extra = eng::round_nearest(h.base * kLightBringerShare * spread(rng));
    h.target.e_status_1[kHp] -= extra;
    if (h.visible) extra_number(h.target, extra);
    if (h.box.local_first_hit != 0) return;
    if (charges == 0 && a.id() == g2().player_id) end_light_bringer(a);
    charges -= 1;
}

// Rolls: the chance (always drawn), then, when it comes, the first orb's
// value, the second orb's draw and value, the third's, and the cooldown.
void sp_orbs(Hit& h, eng::Rng& rng) {
    sys_entity& a = h.attacker;
    const Real chance = kOrbChance + kOrbChancePerLevel * a.e_buff[kBuffRefineMana][1];
    if (rng.random(100) > chance || row_time(a, kBuffRefineMana) != -1) return;
    auto* create = actor_hooks().re_item_create;
    auto orb = [&] {
        const Real value = rng.random_range(0.01, 0.02);
        if (create != nullptr) create(h.box, "morb", value);
    };
    orb();
    if (rng.irandom(1) == 1) orb();
    if (rng.irandom(2) == 1) orb();
    row_time(a, kBuffRefineMana) = static_cast<Real>(rng.irandom_range(60, 180));
}

// The armor protects from the next hit on: this one's was decided at its
// start.
void endure(Hit& h, eng::Rng& rng) {
    sys_entity& t = h.target;
    if (row_time(t, kBuffEndure) != -1 || h.full_armor || h.half_armor) return;
    const Real lv = t.e_buff[kBuffEndure][1];
    if (rng.random(100) > kEndureChancePerLevel * lv) return;
    re_entity_buff(t.id(), kBuffSuperArmor, 0, kEndureArmorTicks + kEndureArmorPerLevel * lv, -1,
                   -1, -1, -1);
    row_time(t, kBuffEndure) = kEndureCooldown + kEndureCooldownPerLevel * lv;
}

void preservation(Hit& h, eng::Rng& rng) {
    sys_entity& t = h.target;
    if (row_time(t, kBuffPreservation) != -1) return;
    if (rng.random(100) > t.e_buff[kBuffPreservation][1]) return;
    re_sound_control(&t, kPreservationSound, 1, 1);
    h.damage *= rng.random_range(0.4, 0.6);
    row_time(t, kBuffPreservation) = kPreservationCooldown;
    for (int n = 0; n < 2; ++n)
        if (auto* image = re_effect_afterimage_call(
                t, t.x, t.y, kDoubleImage, 0, t.image_xscale * t.e_direction, t.image_yscale,
                kImageFade, t.image_angle, eng::kWhite, kColourShader, 0, t.id(), 0))
            image->depth = t.depth - 1;
}

}  // namespace

// Both loops test the attacker's own status rows: a weapon inflicts no
// element its bearer suffers, and an armour counters no attacker that
// already suffers it.
void hit_status_procs(Hit& h) {
    const auto& weapon = h.attacker.e_status_item[kWeaponSlot];
    for (int e = 1; e <= 6; ++e) {
        const auto column = kWeaponStatus + static_cast<std::size_t>(e);
        if (weapon[column] > 0 && row_time(h.attacker, kBuffBurn - 1 + e) <= 0)
            re_entity_buff_call(h.attacker, h.target, e);
    }
    const auto& armour = h.target.e_status_item[kArmourSlot];
    for (int e = 1; e <= 6; ++e) {
        const auto column = kArmourStatus + static_cast<std::size_t>(e);
        if (armour[column] > 0 && row_time(h.attacker, kBuffBurn - 1 + e) <= 0)
            re_entity_buff_call(h.target, h.attacker, 6 + e);
    }
}

void hit_element_strike(Hit& h) {
    eng::Rng& rng = eng::game_rng();
    if (rng.choose({0, 0, 1}) != 1) return;
    const auto& weapon = h.attacker.e_status_item[kWeaponSlot];
    const auto& armour = h.target.e_status_item[kArmourSlot];
    if (weapon[kBonusElement] > 0 && weapon[kBonusElementDamage] > 0)
        element_strike(h, rng);
    else if (armour[kCounterElement] > 0 && armour[kCounterDamage] > 0)
        element_reflect(h, rng);
}

// Shown whether or not the target is on screen.
void hit_thorns(Hit& h) {
    const sys_entity& t = h.target;
    if (t.e_buff[kBuffThorns][0] <= 0) return;
    sys_entity& a = h.attacker;
    const Real f = defence_share(a, t);
    const Real thorns = std::floor(t.e_status_3[kAttack] * t.e_buff[kBuffThorns][2] * 3 * (1 - f) *
                                   spread(eng::game_rng()));
    a.e_status_1[kHp] -= thorns;
    extra_number(a, thorns);
    a.e_hit_flash = kThornsFlash;
    re_effect_call(&a, kThornsEffect, 1, a.x, a.x, a.y, a.y);
    entity_hp_bar(a, true);
}

void hit_epic_effects(Hit& h) {
    epic_slot(h.attacker, h.target, kWeaponSlot);
    epic_slot(h.target, h.attacker, kArmourSlot);
}

// Rolls in the written order: light bringer's spread, the SP orbs; then
// Endure's and Preservation's.
void hit_skill_effects(Hit& h) {
    eng::Rng& rng = eng::game_rng();
    if (is_character(h.attacker)) {
        light_bringer(h, rng);
        sp_orbs(h, rng);
    }
    if (is_character(h.target)) {
        endure(h, rng);
        preservation(h, rng);
    }
}

// The weapon enchant and the pet actions are in pet_hit.cpp.

}  // namespace vm
