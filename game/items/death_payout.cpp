/*
 * Decides what an entity leaves behind when it dies and who is rewarded for it. re_entity_drop
 * supplies the game's random numbers and a function that creates items; entity_payout then picks
 * the box or the monster path by type. Both paths draw all chance from PayoutRolls and throw
 * through PayoutThrow, so either can be replaced by the caller. The order of the rolls is part of
 * the behaviour: moving one changes every later result for the same sequence of numbers.
 */
#include "game/items/death_payout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/data/entity_drop.h"
#include "game/data/equip_bonus.h"
#include "game/items/item_create.h"
#include "game/items/progression.h"
#include "game/items/stage_modes.h"
#include "game/stage_ui/hud_num_exp.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

// Columns of the equipment bonus grid that any_slot_above_zero and with_bonus read.
constexpr int kBonusGold = 20;
constexpr int kBonusExperience = 21;
constexpr Real kFuryBase = 35;
constexpr int kOrbTries = 10;
// A try while the chance is still this share of its start drops a large orb.
constexpr Real kLargeOrbShare = 0.8;
constexpr Real kOrbStrengthBase = 0.01;
// The spread of an orb's strength: mana (3 in 4), health.
constexpr Real kLargeManaSpread = 0.035;
constexpr Real kLargeHealthSpread = 0.02;
constexpr Real kSmallManaSpread = 0.02;
constexpr Real kSmallHealthSpread = 0.01;
constexpr std::array<int, 4> kPotionIds = {1, 2, 5, 6};
constexpr int kRuneId = 50;
// A boss's potion and rune chances, and how much each level of gap between
// the best character and the stage takes off them (a share of the base).
constexpr Real kBossPotionBase = 5;
constexpr Real kBossRuneBase = 25;
constexpr Real kBossGapCut = 0.4;
constexpr Real kBossRuneFloor = 1;
constexpr int kCharacters = 3;
// Gold piles: a boss's, a lucky monster's and the box's.
constexpr int kBossPilesLow = 16;
constexpr int kBossPilesHigh = 20;
constexpr int kPilesLow = 4;
constexpr int kPilesHigh = 8;

// The ranges leave gaps: 1018, 1019, 1028 and 1029 do not pay as monsters.
bool pays_as_monster(int type) {
    return (type >= 1000 && type <= 1017) || (type >= 1020 && type <= 1027) ||
           (type >= 1030 && type <= 1037);
}

// The roll has 101 outcomes, 0 to 100, and equality passes: a threshold of 5 succeeds in 6 of 101
// cases, and 0 still succeeds on a roll of 0. Callers that want no chance at all test for zero
// first.
bool chance(PayoutRolls& r, Real threshold) {
    return static_cast<Real>(r.whole(0, 100)) <= threshold;
}

// One in three.
bool one_in_three(PayoutRolls& r) {
    return r.whole(0, 2) == 0;
}

bool any_slot_above_zero(const EquipBonusGrid& grid, int column) {
    return std::any_of(grid.begin(), grid.end(),
                       [column](const auto& slot) { return slot[column] > 0; });
}

// The value times one plus the slots' bonus, when any slot has one.
Real with_bonus(Real value, const EquipBonusGrid& grid, int column) {
    // The sum is a fraction: a value of 100 with a sum of 0.25 becomes 125. Rounding is left to
    // the caller.
    if (!any_slot_above_zero(grid, column)) return value;
    return value * (1 + equip_bonus_sum(grid, column));
}

void throw_potion(PayoutRolls& r, const PayoutThrow& drop) {
    drop("consume", kPotionIds[static_cast<std::size_t>(r.whole(0, 3))]);
}

void throw_piles(Real gold, int piles, const PayoutThrow& drop) {
    // Rounded up per pile, so the total can exceed the amount but not fall short: 100 gold in 7
    // piles gives 7 times 15, or 105. piles must be at least 1.
    const Real pile = std::ceil(gold / piles);
    for (int i = 0; i < piles; ++i) drop("gold", pile);
}

void throw_orb(PayoutRolls& r, bool large, const PayoutThrow& drop) {
    const bool mana = r.whole(1, 4) <= 3;
    const Real spread = large ? (mana ? kLargeManaSpread : kLargeHealthSpread)
                              : (mana ? kSmallManaSpread : kSmallHealthSpread);
    // The value is a strength, not an amount: a large mana orb lies between 0.01 and 0.045, a
    // small health orb between 0.01 and 0.02.
    drop(mana ? "morb" : "horb", kOrbStrengthBase + r.real(spread));
}

// Makes up to ten tries with a falling chance. From a start of 40, a miss leaves 30 and a hit
// after that leaves 15.
void orb_tries(PayoutRolls& r, Real start, const PayoutThrow& drop) {
    Real c = start;
    for (int i = 0; i < kOrbTries && c > 0; ++i) {
        // A miss already cuts the chance to 0.75 of the start, below the 0.8 share, so only the
        // first try can give a large orb.
        const bool large = c >= kLargeOrbShare * start;
        if (chance(r, c)) {
            throw_orb(r, large, drop);
            c /= 2;
        } else {
            c *= 0.75;
        }
    }
}

void boss_extras(PayoutRolls& r, const PayoutThrow& drop) {
    int best = 0;
    for (int c = 0; c < kCharacters; ++c)
        best = std::max(best, sv_get(sv_char_block(c) + cb_level));
    // The distance counts in both directions: a stage far below the best character cuts the
    // chances as much as one far above.
    const Real gap = std::abs(best - g2().stage_lv);
    const int room = eng::rt().rooms.current();
    const bool tutorial = room == kRoomTutorial0 || room == kRoomTutorial1;
    const Real p = tutorial ? 0 : kBossPotionBase;
    const Real q = tutorial ? 0 : kBossRuneBase;
    // With a base of 5 the threshold is 5, 3 and 1 for gaps of 0, 1 and 2, then 0.
    if (chance(r, std::max<Real>(0, p - p * kBossGapCut * gap))) throw_potion(r, drop);
    // With a base of 25 the threshold is 25, 15 and 5, then stays at the floor of 1. The floor
    // also applies in the tutorial rooms, where the base is 0.
    if (chance(r, std::max(kBossRuneFloor, q - q * kBossGapCut * gap))) drop("consume", kRuneId);
}

void box_payout(const sys_entity& self, PayoutRolls& r, const PayoutThrow& drop) {
    const auto& d = self.e_drop[0];
    treasure_drops(r, d[kDropItem], d[kDropConsumable], d[kDropRune], drop);
    // A box throws its gold without a gate roll or an equipment bonus, unlike a monster.
    if (d[kDropGold] >= 1) throw_piles(d[kDropGold], r.whole(kPilesLow, kPilesHigh), drop);
}

void monster_payout(sys_entity& self, PayoutRolls& r, const PayoutThrow& drop) {
    eng::World& world = eng::rt().world;
    global2& g = g2();
    const auto& d = self.e_drop[0];
    challenge_modes_recount();

    // The test for zero comes first, so an entry of 0 neither drops nor uses up a roll.
    if (d[kDropItem] > 0 && chance(r, d[kDropItem])) drop("item", 0);
    if (d[kDropOrb] > 0) orb_tries(r, d[kDropOrb], drop);
    if (self.is_boss > 0) boss_extras(r, drop);
    if (d[kDropBuff] > 0 && chance(r, d[kDropBuff])) drop("buff", r.whole(0, 1));

    auto* killer = world.get<sys_entity>(self.log_attacker);
    // The attacker may be gone by now; then there is no fury and no experience, while the drops
    // still happen.
    if (killer != nullptr) {
        const Real b = kFuryBase * self.e_status_etc[2][5];
        const Real fury =
            std::max<Real>(0, std::min(self.e_status_1[5], b + killer->e_status_0[1][1] * b));
        re_entity_heal(killer->id(), "fury", fury, 0);
        re_hud_refresh_fp();
    }

    const auto* player = world.get<sys_entity>(g.player_id);
    // Counts the kill only while record is 1 and the player's t_id differs from that of the dead
    // entity.
    if (player != nullptr && player->t_id != self.t_id && g.record == 1) g.stage_score[3][0] += 1;

    if (d[kDropExp] > 0 && killer != nullptr) {
        Real xp = d[kDropExp];
        if (any_slot_above_zero(killer->e_status_item, kBonusExperience))
            xp = std::floor(with_bonus(xp, killer->e_status_item, kBonusExperience));
        // A summoner with the killer's t_id gets the full amount as well, not a share. The killer
        // being its own summoner is excluded, or it would be paid twice.
        const auto* summoner = world.get<sys_entity>(killer->summoner_id);
        if (summoner != nullptr && summoner != killer && summoner->t_id == killer->t_id)
            re_stat_get_exp(summoner->id(), xp);
        re_stat_get_exp(killer->id(), xp);
        re_hud_exp_create(self.x, self.y, xp, eng::kNoone);
    }

    if (d[kDropGold] > 0) {
        // Rolled for bosses too, although the result cannot stop their gold, so the roll is spent
        // either way.
        const bool thrown = one_in_three(r);
        // Leaves the whole function, so anything that must happen on every death has to stand
        // above the gold part.
        if (!thrown && self.is_boss <= 0) return;
        Real gold = d[kDropGold];
        // The gold bonus comes from the player's equipment, whoever made the kill; experience uses
        // the killer's.
        if (player != nullptr)
            gold = std::ceil(with_bonus(gold, player->e_status_item, kBonusGold));
        int piles = 1;
        if (self.is_boss > 0)
            piles = r.whole(kBossPilesLow, kBossPilesHigh);
        else if (one_in_three(r))
            piles = r.whole(kPilesLow, kPilesHigh);
        throw_piles(gold, piles, drop);
    }
}

class GameRolls final : public PayoutRolls {
  public:
    int whole(int lo, int hi) override {
        return static_cast<int>(eng::game_rng().irandom_range(lo, hi));
    }
    Real real(Real n) override { return eng::game_rng().random(n); }
};

}  // namespace

// One shared object is enough, since GameRolls has no fields and passes every call to the game's
// generator.
PayoutRolls& game_payout_rolls() {
    static GameRolls rolls;
    return rolls;
}

// Three independent rolls, so one call can give an item, a potion and a rune together, or nothing.
// Choosing the potion takes a further roll only when the second one passes.
void treasure_drops(PayoutRolls& rolls, Real item_per, Real consume_per, Real rune_per,
                    const PayoutThrow& drop) {
    if (chance(rolls, item_per)) drop("item", 0);
    if (chance(rolls, consume_per)) throw_potion(rolls, drop);
    if (chance(rolls, rune_per)) drop("consume", kRuneId);
}

// A type that is neither the box nor a monster pays nothing and uses no rolls.
void entity_payout(sys_entity& self, int type, PayoutRolls& rolls, const PayoutThrow& drop) {
    if (type == kEntityBox)
        box_payout(self, rolls, drop);
    else if (pays_as_monster(type))
        monster_payout(self, rolls, drop);
}

void re_entity_drop(sys_entity& self, int type) {
    // The lambda holds self by reference, which is enough because it is only called while
    // entity_payout runs.
    entity_payout(self, type, game_payout_rolls(), [&self](std::string_view kind, Real value) {
        re_item_create(self, kind, value);
    });
}

}  // namespace vm
