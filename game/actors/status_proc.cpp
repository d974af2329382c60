/*
 * Turns a numbered proc into a status on a target, and writes burns that come from no proc.
 * re_entity_buff_call sends the curse straight to skill_curse and passes other ids through proc_of
 * for their element, chance and level. It then rolls, counts the target's debuff_stock up, shows
 * the text and hands time and power to re_entity_buff. The chance is worked out before the stock
 * rises, so a status doesn't weaken its own roll. re_entity_debuff_fire bypasses all that and
 * edits the target's buff rows in place.
 */
#include "game/actors/status_proc.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/data/element_colour.h"
#include "game/data/equip_bonus.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSkillCurse = 13;
constexpr Real kMaxStock = 3;
constexpr Real kStatusLevel = 5;
constexpr int kPopText = 1;
constexpr Real kPopShake = 12;
constexpr Real kPopTextScale = 1.2;

constexpr Real kCurseTicks = 90;
constexpr Real kCurseTicksPerLevel = 30;
constexpr Real kCurseDamage = 0.58;

constexpr std::size_t kArmourSlot = 1;
constexpr std::size_t kPetSlot = 2;
constexpr std::size_t kWeaponStatusChance = 22;  // + element
constexpr std::size_t kArmourStatusChance = 28;  // + element
constexpr std::size_t kPetPower = 17;
constexpr Real kPetChance = 0.15;
constexpr Real kGuardPetChance = 0.3;

constexpr int kBurnRow = kBuffBurn;
constexpr Real kImmuneAfter = 3;
constexpr Real kImmuneTicks = 900;

struct StatusTime {
    Real shortest;
    Real longest;
};
// By element 1-6: burn, frozen, electrocution, poison, cursed, stunned.
constexpr std::array<StatusTime, 6> kStatusTimes = {
    {{90, 300}, {120, 240}, {60, 300}, {180, 300}, {60, 180}, {90, 210}}};

// What one proc id rolls with: its element, chance and the level its power
// comes from.
struct Proc {
    int element = 0;
    Real chance = 0;
    Real level = 0;
};

// Each band of ids subtracts its own offset to reach element 1-6: id 8 gives element 2 and reads
// armour column 28 + 2 = 30. Weapon columns run 23-28 and armour columns 29-34, so the two don't
// overlap. Id 13 and ids outside 1-25 fall through to an empty Proc, whose element 0 tells the
// caller to stop.
Proc proc_of(const sys_entity& source, int id) {
    const auto& item = source.e_status_item;
    const auto column = [](std::size_t base, int element) {
        return base + static_cast<std::size_t>(element);
    };
    if (id >= 1 && id <= 6)
        return {id, item[kWeaponSlot][column(kWeaponStatusChance, id)],
                source.e_status_lv[kWeaponSlot]};
    if (id >= 7 && id <= 12)
        return {id - 6, item[kArmourSlot][column(kArmourStatusChance, id - 6)],
                source.e_status_lv[kArmourSlot]};
    if (id >= 14 && id <= 19) return {id - 13, kPetChance, item[kPetSlot][kPetPower]};
    if (id >= 20 && id <= 25) return {id - 19, kGuardPetChance, item[kPetSlot][kPetPower]};
    return {};
}

// Power as the hit reckons defence: a fraction with nothing under it counts
// as no defence.
Real status_power(const sys_entity& source, const sys_entity& target, Real level) {
    // With d 90 and a source value of 2, under is 180 and f is 0.5, so level 3 gives ceil(9) x 0.5
    // = 4.5. Rounding comes before the defence cut, so the result can be fractional.
    const Real d = target.e_status_3[1];
    const Real under = d + 45 * source.e_status_0[1][1];
    const Real f = under != 0 ? d / under : 0;
    return std::ceil(level * 3) * (1 - f);
}

void status_text(const sys_entity& target, int element) {
    sys_hud_num_msg* pop = re_hud_number_msg_create(target.x, target.y, kPopText,
                                                    loc().LANG_STATE[element], kPopShake);
    if (pop == nullptr) return;
    pop->image_blend = re_get_element_color(element);
    pop->text_xscale = pop->text_yscale = kPopTextScale;
}

void skill_curse(const sys_entity& source, sys_entity& target) {
    target.log_attacker = source.id();
    // A cast level of 4 gives 90 + 4 x 30 = 210 ticks.
    re_entity_buff(target.id(), kBuffSkillCurse, 0,
                   kCurseTicks + kCurseTicksPerLevel * source.e_skill_cast[0],
                   kCurseDamage * source.e_status_3[0], -1, -1, -1);
}

}  // namespace

// Rolls, in this order: the chance (a real in [0, 1)), then on success the
// status's time.
void re_entity_buff_call(sys_entity& source, sys_entity& target, int proc) {
    const eng::World& world = eng::rt().world;
    if (!world.exists(source.id()) || !world.exists(target.id()) || proc == 0) return;
    if (proc == kSkillCurse) {
        skill_curse(source, target);
        return;
    }
    const Proc p = proc_of(source, proc);
    if (p.element == 0) return;
    eng::Rng& rng = eng::game_rng();
    // A base chance of 0.3 drops to 0.2 at stock 1 and to 0 at stock 3.
    const Real chance = p.chance * (1 - target.debuff_stock / kMaxStock);
    // The roll is made first, so it uses up a random number even at chance 0; the second test
    // keeps a roll of exactly 0 from passing then.
    if (rng.random(1) > chance || chance <= 0) return;

    if (target.debuff_stock < kMaxStock) target.debuff_stock += 1;
    status_text(target, p.element);
    const Real power = status_power(source, target, p.level);
    target.log_attacker = source.id();
    const StatusTime& t = kStatusTimes[static_cast<std::size_t>(p.element - 1)];
    const auto time = static_cast<Real>(rng.irandom_range(t.shortest, t.longest));
    // This needs the six status rows to stand in element order: element 1 is kBuffBurn itself,
    // element 4 three rows further on.
    re_entity_buff(target.id(), kBuffBurn - 1 + p.element, 0, time, kStatusLevel, power, -1, -1);
}

void re_entity_debuff_fire(const sys_entity& /*source*/, eng::InstId target, int overwrite,
                           int immunity_check, eng::Real time, eng::Real damage) {
    auto* e = eng::rt().world.get<sys_entity>(target);
    if (e == nullptr) return;
    auto& burn = e->e_buff[kBurnRow];
    auto& immunity = e->e_buff[kBuffBurnImmunity];
    // A negative first cell means the row isn't running; 0 still counts as running.
    const bool plain = overwrite == 0 && burn[0] < 0;
    // This path ignores overwrite, so it can replace a burn that is still running.
    const bool checked = immunity_check == 1 && immunity[0] < 0;
    if (!plain && !checked) return;
    burn[0] = time;
    burn[2] = damage;
    if (immunity_check != 1) return;
    e->e_buff_immune_count += 1;
    // The test is for equality, so a fourth or later count doesn't start the immunity again unless
    // the count has been set back.
    if (e->e_buff_immune_count == kImmuneAfter) immunity[0] = kImmuneTicks;
}

}  // namespace vm
