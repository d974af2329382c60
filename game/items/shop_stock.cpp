/*
 * Fills, sells and reprices the shop's stock, kept as rows of the shared database.
 * shop_fixed_stock() clears the rows before laying out the rune, potions and scrolls, while
 * shop_random_stock() appends rolled weapons and armour to whatever is there, so the fixed fill
 * has to run first if both are wanted. Both add through x_shop_add(). shopcount must change
 * together with shop_rows, because buying, removing and repricing take their limits from the
 * count.
 */
#include "game/items/shop_stock.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"

namespace vm {
namespace {

constexpr int kSoundBuy = 20001;
constexpr int kRune = 50;
constexpr int kHealthPotion = 1;
constexpr int kManaPotion = 2;
constexpr int kScrollKinds[] = {100, 101, 102};
constexpr int kItemLevelMax = 72;

// A character index out of range counts as level 0, which leads to the base potion prices and the
// stock used outside the bands.
int current_level() {
    const int c = sv_get(sv_char);
    if (c < 0 || c >= kEquipCharacters) return 0;
    return sv_get(sv_char_block(c) + cb_level);
}

// The bands repeat every 24 levels up to 72.
struct BandIds final {
    int first_level;  // of the band within one 24-level cycle
    // Ids below 10100 are rolled for owner 0 and the others for owner 1, as shop_random_stock()
    // decides.
    std::array<int, 4> weapons;
    std::array<int, 2> armour;
};
constexpr std::array<BandIds, 7> kBands = {{
    {1, {10000, 10001, 10100, 10101}, {20000, 20001}},
    {7, {10001, 10003, 10101, 10103}, {20001, 20003}},
    {10, {10003, 10004, 10103, 10104}, {20003, 20004}},
    {13, {10004, 10006, 10104, 10106}, {20004, 20006}},
    {16, {10006, 10007, 10106, 10107}, {20006, 20007}},
    {19, {10007, 10009, 10107, 10109}, {20007, 20009}},
    {22, {10009, 10010, 10109, 10110}, {20009, 20010}},
}};
constexpr std::array<int, 2> kOutsideWeapons = {10000, 10100};
constexpr std::array<int, 1> kOutsideArmour = {20000};

// Grades 0..3 of the random stock.
constexpr Real kGradeWeights[] = {46, 38, 13, 3};

void clear_stock(__database& db) {
    db.shopcount = 0;
    db.shop_rows.clear();
}

// The part of the option summary "refine,grade,count}texts" a shop row keeps.
struct SummaryParts final {
    int grade = 0;
    std::string text;
};
// "2,3,4}abc" gives grade 3 and the text "abc". Without a comma the grade stays 0, and without a
// brace the text stays empty.
SummaryParts summary_parts(std::string_view summary) {
    SummaryParts parts;
    const auto first = summary.find(',');
    const auto brace = summary.find('}');
    if (first != std::string_view::npos) {
        const auto second = summary.find(',', first + 1);
        // A missing second comma or brace is npos, the largest value, so the minimum picks
        // whichever mark is present.
        const auto end = std::min(second, brace);
        parts.grade = eng::to_int(option_number(summary.substr(first + 1, end - first - 1)));
    }
    if (brace != std::string_view::npos) parts.text = std::string(summary.substr(brace + 1));
    return parts;
}

int pick(std::span<const int> ids) {
    return eng::game_rng().choose(ids);
}

}  // namespace

int rune_price() {
    return 500;
}
int mana_potion_price(int level) {
    return 60 + 20 * level;
}
int health_potion_price(int level) {
    return 25 + 15 * level;
}

// An id with no row in the item table adds nothing and answers 0. For equipment the costvalue
// passed in is ignored: grade, text and price come from its options. Anything else keeps costvalue
// and shows the item table's text.
int x_shop_add(int item_id, std::string_view stats, int level, int category, int costtype,
               int costvalue) {
    auto& db = database();
    const int item_row = db.item_row(item_id);
    if (item_row < 0) return 0;
    int grade = 0;
    std::string text;
    int price = costvalue;
    if (item_id >= kFirstEquipmentId) {
        const std::string main = item_main_option(item_id);
        auto parts = summary_parts(item_option_summary(stats, level, main));
        grade = parts.grade;
        text = std::move(parts.text);
        price = eng::to_int(item_option_price(stats, level, main));
    } else {
        text = db.item_stats(static_cast<std::size_t>(item_row));
    }
    db.shop_rows.push_back(
        {item_id, std::string(stats), level, category, costtype, price, grade, std::move(text)});
    ++db.shopcount;
    return 1;
}

void x_shop_remove(int row) {
    auto& db = database();
    if (row < 0 || row >= db.shopcount) return;
    const auto r = static_cast<std::size_t>(row);
    erase_row(db.shop_rows, r);
    --db.shopcount;
}

// Equipment goes to the inventory and leaves the shop, while rows with lower ids stay on offer and
// can be bought again. The row's price is not read here.
int x_shop_buy(int row) {
    auto& db = database();
    if (row < 0 || row >= db.shopcount) return 0;
    const auto r = static_cast<std::size_t>(row);
    const int id = db.shop_index(r);
    if (id >= kFirstEquipmentId) {
        // A refused row stays on offer, so nothing is lost.
        if (x_inventory_add_ext(id, db.shop_stats(r), db.shop_level(r), 1) == 0) return 0;
        // Comes after the inventory call, whose arguments are read from this row.
        x_shop_remove(row);
    }
    if (eng::has_rt()) re_sound_control(nullptr, kSoundBuy, 0, 1);
    return 1;
}

void shop_fixed_stock() {
    eng::game_rng().reseed();
    auto& db = database();
    clear_stock(db);
    const int level = current_level();
    x_shop_add(kRune, "", 0, kShopPotions, 0, rune_price());
    x_shop_add(kManaPotion, "", 0, kShopPotions, 0, mana_potion_price(level));
    x_shop_add(kHealthPotion, "", 0, kShopPotions, 0, health_potion_price(level));
    bool first = true;
    for (const int scroll : kScrollKinds) {
        // Separators go between the scroll kinds only, not before the first one.
        if (!first) x_shop_add(kItemSeparator, "", 0, kShopScrolls, 0, 0);
        first = false;
        // Fourteen rows for each kind, from level 5 at 1500 to level 70 at 21000.
        for (int at = 5; at <= 70; at += 5) x_shop_add(scroll, "", at, kShopScrolls, 0, 300 * at);
    }
}

ShopBand shop_band(int character_level) {
    if (character_level < 1 || character_level > kItemLevelMax)
        return {kOutsideWeapons, kOutsideArmour};
    // Level 40 becomes 39 % 24 + 1 = 16 and uses the band that starts at 16. Level 48 becomes 24,
    // still in the last band, and level 49 starts again at 1.
    const int in_cycle = (character_level - 1) % 24 + 1;
    const BandIds* band = &kBands[0];
    // The last band that starts at or below the level wins, so kBands must stay in ascending
    // order. The first one starts at 1 and therefore matches whatever the cycle gives.
    for (const BandIds& b : kBands) {
        if (in_cycle >= b.first_level) band = &b;
    }
    return {band->weapons, band->armour};
}

// At character level 20, grades 1 and 2 range from 18 to 21 and other grades from 18 to 22. The
// result can go below 1 or above 72, so the caller clamps the level it draws.
LevelRange shop_level_range(int character_level, int grade) {
    const bool narrow = grade == 1 || grade == 2;
    return {character_level - 2, character_level + (narrow ? 1 : 2)};
}

void shop_random_stock() {
    g2().shop_notice = 2;
    auto& rng = eng::game_rng();
    rng.reseed();
    const int level = current_level();
    const ShopBand band = shop_band(level);

    // Carried from row to row: armour ids do not tell an owner, so an armour row is rolled for the
    // owner of the latest weapon.
    int owner = 0;
    const auto add_row = [&](bool weapon) {
        const int id = pick(weapon ? band.weapons : band.armour);
        const int grade = re_get_grade_per(kGradeWeights[0], kGradeWeights[1], kGradeWeights[2],
                                           kGradeWeights[3]);
        const LevelRange range = shop_level_range(level, grade);
        const int item_level = std::clamp(
            static_cast<int>(rng.irandom_range(range.low, range.high)), 1, kItemLevelMax);
        if (weapon) owner = id < 10100 ? 0 : 1;
        const std::string stats =
            re_item_option_generate(id, grade, owner, static_cast<Real>(level), item_level);
        // The cost of 0 is only a filler, since x_shop_add() works out the price of equipment from
        // its options.
        x_shop_add(id, stats, item_level, weapon ? kShopWeapons : kShopArmour, 0, 0);
    };

    // Weapons come first, at least one of them, so that owner is set before any armour is rolled.
    // The three loops add 5 to 8 rows in all.
    const auto weapons = rng.irandom_range(1, 2);
    for (std::int64_t n = 0; n < weapons; ++n) add_row(true);
    const auto armour = rng.irandom_range(1, 2);
    for (std::int64_t n = 0; n < armour; ++n) add_row(false);
    const auto mixed = rng.irandom_range(3, 4);
    for (std::int64_t n = 0; n < mixed; ++n) add_row(rng.irandom(1) == 0);
}

// Brings the potion rows in line with the current character's level without restocking. Scrolls
// and equipment fall to the default and keep their price, which was fixed by the row's own level
// or options when it was added.
void shop_reprice() {
    auto& db = database();
    const int level = current_level();
    for (int row = 0; row < db.shopcount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        switch (db.shop_index(r)) {
            case kHealthPotion:
                db.shop_costvalue(r) = health_potion_price(level);
                break;
            case kManaPotion:
                db.shop_costvalue(r) = mana_potion_price(level);
                break;
            case kRune:
                db.shop_costvalue(r) = rune_price();
                break;
            default:
                break;
        }
    }
}

}  // namespace vm
