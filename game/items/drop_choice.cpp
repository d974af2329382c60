/*
 * Chooses which equipment id a drop becomes. One pair of functions turns mode, act, stage and
 * character into plain lists, in which a repeated id is a heavier weight, and draws nothing. The
 * other pair reads the running stage from global2, builds such lists and draws from them with the
 * game's shared generator. An ordinary drop picks a weapon, an armour and then one of the two,
 * while an epic drop makes a single choice from one mixed list.
 */
#include "game/items/drop_choice.h"

#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/rng.h"
#include "game/core/global2.h"

namespace vm {

namespace {

// Story tiers by act 1-4: early stages (1-3), then late ones (4-6), each as
// weapon of family A, weapon of family B, armour.
struct Tier {
    int weapon_a, weapon_b, armour;
};
// Indexed by act - 1, then 0 for early and 1 for late stages: act 2 at stage 5 reads {10004,
// 10104, 20004}. The ids skipped between tiers, such as 10002 and 10005, are those of the epic
// lists.
constexpr Tier kStoryTiers[4][2] = {
    {{10000, 10100, 20000}, {10001, 10101, 20001}},
    {{10003, 10103, 20003}, {10004, 10104, 20004}},
    {{10006, 10106, 20006}, {10007, 10107, 20007}},
    {{10009, 10109, 20009}, {10010, 10110, 20010}},
};
constexpr Tier kFallbackTier = {10000, 10100, 20000};

// The challenge modes' weapons (two of family A, two of family B) and armours.
struct ModeTier {
    int weapons[4];
    int armours[2];
};
constexpr ModeTier kDefenceTier = {{10000, 10001, 10100, 10101}, {20000, 20001}};
constexpr ModeTier kSurvivalTier = {{10003, 10004, 10103, 10104}, {20003, 20004}};

constexpr int kEpicWeaponsA[] = {10002, 10005, 10008, 10011};
constexpr int kEpicWeaponsB[] = {10102, 10105, 10108, 10111};
constexpr int kEpicArmours[] = {20002, 20005, 20008, 20011};

constexpr int kModeStory = 0;
constexpr int kModeDefence = 1;
constexpr int kModeSurvival = 2;

eng::Rng& rng() {
    return eng::game_rng();
}

int pick(const std::vector<int>& values) {
    return rng().choose(std::span<const int>(values));
}

void append(std::vector<int>& out, std::span<const int> ids) {
    out.insert(out.end(), ids.begin(), ids.end());
}

}  // namespace

DropCandidates drop_item_candidates(int mode, int act, int step, int character) {
    DropCandidates c;
    if (mode == kModeStory) {
        const bool known_act = act >= 1 && act <= 4;
        // The act is checked before it becomes an index. A step below 4, even 0, counts as early
        // and one from 4 up as late.
        const Tier& t = known_act ? kStoryTiers[act - 1][step >= 4 ? 1 : 0] : kFallbackTier;
        // The character's own family comes 2 times in 3, outside acts 1-4 never.
        if (known_act && character == 0)
            c.weapons = {t.weapon_a, t.weapon_a, t.weapon_b};
        else if (known_act && character == 1)
            c.weapons = {t.weapon_a, t.weapon_b, t.weapon_b};
        else
            c.weapons = {t.weapon_a, t.weapon_b};
        c.armours = {t.armour};
    } else if (mode == kModeDefence || mode == kModeSurvival) {
        const ModeTier& t = mode == kModeDefence ? kDefenceTier : kSurvivalTier;
        const auto& w = t.weapons;
        // The own family fills four of the six entries, so each of its weapons has a chance of 1
        // in 3 and each of the others 1 in 6.
        if (character == 0)
            c.weapons = {w[0], w[0], w[1], w[1], w[2], w[3]};
        else if (character == 1)
            c.weapons = {w[0], w[1], w[2], w[2], w[3], w[3]};
        else
            c.weapons = {w[0], w[1], w[2], w[3]};
        c.armours = {t.armours[0], t.armours[1]};
    } else {
        c.weapons = {10000};
        c.armours = {20000};
    }
    return c;
}

std::vector<int> epic_item_candidates(int mode, int act) {
    std::vector<int> list;
    if (mode == kModeStory) {
        if (act >= 1 && act <= 4) {
            // Act 3 gives own = 6, hence 10008, 10108 and 20008. These appear again in the full
            // lists below, so each holds 2 of the 15 entries and every other epic 1.
            const int own = 3 * (act - 1);
            list = {10002 + own, 10102 + own};
            append(list, kEpicWeaponsA);
            append(list, kEpicWeaponsB);
            list.push_back(20002 + own);
            append(list, kEpicArmours);
        } else {
            list = {10002, 10102, 20002};
        }
    } else {
        // The armours go in twice to match the two weapon families: 8 entries of 16 each, so
        // weapon and armour come at even odds.
        append(list, kEpicWeaponsA);
        append(list, kEpicWeaponsB);
        append(list, kEpicArmours);
        append(list, kEpicArmours);
    }
    return list;
}

int re_clac_item_drop(int character) {
    rng().reseed();
    const global2& g = g2();
    const DropCandidates c =
        drop_item_candidates(g.stage_mode, g.stage_act, g.stage_step, character);
    // The weights act within each list and never shift the odds between weapon and armour: in act
    // 1, stage 1, character 0 gets 10000 with 2/3 * 1/2 = 1/3.
    const int weapon = pick(c.weapons);
    const int armour = pick(c.armours);
    return rng().choose({weapon, armour});
}

int re_clac_epicitem_drop() {
    const global2& g = g2();
    std::vector<int> list = epic_item_candidates(g.stage_mode, g.stage_act);
    // Shuffled, then the first entry taken.
    for (std::size_t i = list.size(); i > 1; --i) {
        // Slot i - 1 swaps with a slot at or before it, working from the end. Repeated ids move as
        // separate entries, so their weight survives the shuffle.
        const auto j = static_cast<std::size_t>(rng().irandom(static_cast<double>(i - 1)));
        std::swap(list[i - 1], list[j]);
    }
    return list.front();
}

}  // namespace vm
