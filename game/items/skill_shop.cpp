/*
 * Builds the skill window's sorted offer from constant id tables and carries out a confirmed
 * purchase. Listing looks up one offer row by category and character, appends its ids to the
 * caller's list and sorts them in place. Buying changes the skill book and the stored gold, and
 * writes the save last so that it holds both changes.
 */
#include "game/items/skill_shop.h"

#include <span>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/gold_notice.h"

namespace vm {

namespace {

// Script numbers of the sort pairs.
constexpr int kCompareLearnLevel = 262;
constexpr int kComparePrice = 263;
constexpr int kSwapSkill = 266;

constexpr int kAnyCharacter = -1;

// The skills offered, per category and character, in the order they are
// appended before the sort.
struct Offer {
    int category;
    int character;
    std::span<const int> skills;
};

constexpr int kPassives[] = {56, 54, 53, 52, 51, 50};
constexpr int kActions0[] = {57, 2, 3, 4, 5, 6, 7};
constexpr int kActions1[] = {58, 30, 31, 32, 33, 36};
constexpr int kActions2[] = {66, 59, 60, 61, 62};
constexpr int kActives0[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kActives1[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr int kActives2[] = {63, 64, 65};

constexpr Offer kOffers[] = {
    {kSkillKindPassive, kAnyCharacter, kPassives},
    {kSkillKindAction, 0, kActions0},
    {kSkillKindAction, 1, kActions1},
    {kSkillKindAction, 2, kActions2},
    {kSkillKindActive, 0, kActives0},
    {kSkillKindActive, 1, kActives1},
    {kSkillKindActive, 2, kActives2},
};

// The first matching row wins: character 7 still gets the passives through kAnyCharacter, but
// nullptr for actions.
const Offer* find_offer(int character, int category) {
    for (const Offer& o : kOffers)
        if (o.category == category && (o.character == kAnyCharacter || o.character == character))
            return &o;
    return nullptr;
}

}  // namespace

void re_shop_skill_on(LobbyList& self, int character, int category) {
    // Cleared before the lookup, so a failed lookup leaves no rows from the previous category.
    self.entrycount = 0;
    const Offer* offer = find_offer(character, category);
    if (offer == nullptr) return;
    for (int id : offer->skills) self.add(id);
    const int compare = category == kSkillKindAction ? kComparePrice : kCompareLearnLevel;
    x_ui_list_sort(self, compare, kSwapSkill);
}

int re_shop_skill_add(int skill_id) {
    SkillBook& table = g2().shop_skill;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A -1 in column 1 marks the row free; the new row stores its own index in column 0.
        if (table[i][1] == -1) {
            table[i] = {static_cast<int>(i), skill_id, 0, 0};
            return 0;
        }
    }
    return 1;
}

int re_shop_skill_purchase(eng::Instance& window, int skill_id, int price) {
    const int gold = sv_get(sv_gold);
    if (price > gold) {
        ui_gold_shortfall_notice(window);
        return 0;
    }
    re_shop_skill_buy(skill_id);
    // Subtracts from the gold read before the buy; a price equal to it passes the check, so 500
    // gold at price 500 leaves 0.
    sv_set(sv_gold, gold - price);
    x_skill_to_table();
    if (eng::has_rt()) x_save_to_file();
    return 1;
}

}  // namespace vm
