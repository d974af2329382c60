/*
 * Checks the shop's stock as one list of rows: a fixed part of potions, a rune and scrolls,
 * followed by a random part of weapons and armour. Prices of the first rows depend on the
 * character's level, so the level has to be in the value store before the database is built or the
 * stock is rebuilt. fixed_stock starts the list over and random_stock appends to it, which is why
 * the tests call them in that order and address random rows from kShopFixedRows on. Adding,
 * removing and buying then work on row positions, which shift when a row leaves. The last test
 * drives the repricing through a real room change instead of calling it.
 */
#include "game/items/shop_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "tests/support/item_rows.h"

namespace vm {
namespace {

class ShopStock : public ::testing::Test {
  protected:
    // Order matters here: x_database_init already builds the fixed stock, so the character, the
    // level and the source of rolls must be in place before it.
    void SetUp() override {
        global2_create();
        sv_set(sv_char, 0);
        set_level(5);
        fixed_rolls(1);
        x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                                  [](int id) { return "D" + std::to_string(id); }});
    }
    // The generator is shared by the whole test program, so the counter would go on feeding later
    // tests if it stayed installed.
    void TearDown() override { eng::game_rng().set_entropy_source(nullptr); }

    static void set_level(int level) { sv_set(sv_char_block(0) + cb_level, level); }
    // Every reseed takes the next number from a fixed sequence.
    static void fixed_rolls(std::uint64_t first) {
        // The lambda owns its counter, so it stays valid after this function returns; starting at
        // 1 it hands out 1, 2, 3 and so on.
        eng::game_rng().set_entropy_source([n = first]() mutable { return n++; });
    }
    // Copies the tail of a column from row `from` to the end; `from` must not exceed the column's
    // size.
    static std::vector<int> column(const std::vector<int>& v, int from) {
        return {v.begin() + from, v.end()};
    }
};

TEST_F(ShopStock, TheRecordIsMadeWithTheFixedPart) {
    const auto& db = database();
    // Fatal on a mismatch, because the checks below index rows up to this count.
    ASSERT_EQ(db.shopcount, kShopFixedRows);
    EXPECT_EQ(db.shop_index(0), 50);
    EXPECT_EQ(db.shop_costvalue(0), 500);
    EXPECT_EQ(db.shop_index(1), 2);
    EXPECT_EQ(db.shop_costvalue(1), 60 + 20 * 5);
    EXPECT_EQ(db.shop_index(2), 1);
    EXPECT_EQ(db.shop_costvalue(2), 25 + 15 * 5);
    // Three scroll kinds at 5..70 with separators between them.
    int row = 3;
    for (const int scroll : {100, 101, 102}) {
        // A separator goes between two kinds, not before the first, so three kinds need two of
        // them.
        if (scroll != 100) {
            EXPECT_EQ(db.shop_index(static_cast<std::size_t>(row)), kItemSeparator);
            EXPECT_EQ(db.shop_costvalue(static_cast<std::size_t>(row)), 0);
            EXPECT_EQ(db.shop_level(static_cast<std::size_t>(row)), 0);
            ++row;
        }
        // Levels 5 to 70 in steps of 5 make 14 rows per kind.
        for (int level = 5; level <= 70; level += 5, ++row) {
            const auto r = static_cast<std::size_t>(row);
            EXPECT_EQ(db.shop_index(r), scroll);
            EXPECT_EQ(db.shop_level(r), level);
            EXPECT_EQ(db.shop_costvalue(r), 300 * level);
            EXPECT_EQ(db.shop_stats_string(r), "D" + std::to_string(scroll));
        }
    }
    // 3 leading rows, 3 * 14 scroll rows and 2 separators give 47.
    EXPECT_EQ(row, kShopFixedRows);
    const auto categories = test::rows_field(db.shop_rows, &ShopRow::shop_category);
    EXPECT_EQ(std::count(categories.begin(), categories.end(), kShopPotions), 3);
    // The separators carry the scroll category too, hence 42 + 2 = 44.
    EXPECT_EQ(std::count(categories.begin(), categories.end(), kShopScrolls), 44);
    EXPECT_TRUE(std::all_of(db.shop_rows.begin(), db.shop_rows.end(),
                            [](const ShopRow& r) { return r.shop_costtype == 0; }));
    EXPECT_TRUE(std::all_of(db.shop_rows.begin(), db.shop_rows.end(),
                            [](const ShopRow& r) { return r.shop_stats.empty(); }));
    EXPECT_EQ(g2().shop_notice, 0);
}

TEST_F(ShopStock, ARebuildReplacesTheWholeStock) {
    auto& db = database();
    db.fixed_stock();
    db.random_stock();
    // Taken before the rebuild to prove there were random rows for it to drop.
    const int with_random = db.shopcount;
    EXPECT_GT(with_random, kShopFixedRows);
    set_level(30);
    db.fixed_stock();
    EXPECT_EQ(db.shopcount, kShopFixedRows);
    // The count is held apart from the vector, so both have to shrink together.
    EXPECT_EQ(db.shop_rows.size(), static_cast<std::size_t>(kShopFixedRows));
    EXPECT_EQ(db.shop_costvalue(1), 60 + 20 * 30);
}

TEST_F(ShopStock, BandsOfTheCharacterLevel) {
    struct Case {
        int level;
        std::vector<int> weapons, armour;
    };
    // The cases sit on both sides of level steps such as 6 to 7, 24 to 25 and 72 to 73. Each
    // weapon band draws on two runs of ids, 100xx and 101xx, with the same last digits as the
    // armour. Neighbouring bands up to level 24 share an id, level 25 starts over from the lowest
    // ones, and from 73 on a single id per run is left.
    const Case cases[] = {
        {1, {10000, 10001, 10100, 10101}, {20000, 20001}},
        {6, {10000, 10001, 10100, 10101}, {20000, 20001}},
        {7, {10001, 10003, 10101, 10103}, {20001, 20003}},
        {12, {10003, 10004, 10103, 10104}, {20003, 20004}},
        {13, {10004, 10006, 10104, 10106}, {20004, 20006}},
        {18, {10006, 10007, 10106, 10107}, {20006, 20007}},
        {19, {10007, 10009, 10107, 10109}, {20007, 20009}},
        {24, {10009, 10010, 10109, 10110}, {20009, 20010}},
        {25, {10000, 10001, 10100, 10101}, {20000, 20001}},
        {33, {10001, 10003, 10101, 10103}, {20001, 20003}},
        {58, {10003, 10004, 10103, 10104}, {20003, 20004}},
        {72, {10009, 10010, 10109, 10110}, {20009, 20010}},
        {73, {10000, 10100}, {20000}},
        {80, {10000, 10100}, {20000}},
    };
    for (const auto& c : cases) {
        const ShopBand band = shop_band(c.level);
        EXPECT_EQ(std::vector<int>(band.weapons.begin(), band.weapons.end()), c.weapons) << c.level;
        EXPECT_EQ(std::vector<int>(band.armour.begin(), band.armour.end()), c.armour) << c.level;
    }
    // The reach above the character's level does not grow steadily with the grade: at level 10 it
    // is 2 for grade 0, 1 for grades 1 and 2, and 2 again for grade 3.
    EXPECT_EQ(shop_level_range(10, 0).low, 8);
    EXPECT_EQ(shop_level_range(10, 0).high, 12);
    EXPECT_EQ(shop_level_range(10, 1).high, 11);
    EXPECT_EQ(shop_level_range(10, 2).high, 11);
    EXPECT_EQ(shop_level_range(10, 3).high, 12);
}

// One random stock's rows as its three runs: weapons, armour, then either.
void expect_runs(const __database& db, int level) {
    const int rows = db.shopcount - kShopFixedRows;
    // A fatal check leaves only this helper, so the calling test carries on with its next stock.
    ASSERT_GE(rows, 5);
    ASSERT_LE(rows, 8);
    const ShopBand band = shop_band(level);
    const auto in = [](std::span<const int> ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Measures the leading run of weapons. The final run may hold either kind, so weapons can turn
    // up again after the armour.
    int weapons_first = 0;
    while (weapons_first < rows && db.shop_category(static_cast<std::size_t>(
                                       kShopFixedRows + weapons_first)) == kShopWeapons)
        ++weapons_first;
    EXPECT_GE(weapons_first, 1);
    for (int k = 0; k < rows; ++k) {
        const auto r = static_cast<std::size_t>(kShopFixedRows + k);
        const int id = db.shop_index(r);
        const int grade = db.shop_grade_type(r);
        // The id alone tells the kind: weapon ids lie below 20000 and armour ids start there.
        const bool weapon = id < 20000;
        EXPECT_EQ(db.shop_category(r), weapon ? kShopWeapons : kShopArmour);
        EXPECT_TRUE(in(weapon ? band.weapons : band.armour, id)) << id << " at " << level;
        EXPECT_GE(grade, 0);
        EXPECT_LE(grade, 3);
        const LevelRange range = shop_level_range(level, grade);
        // The range is clamped to 1..72 after it is worked out: a common row at level 80 has
        // 78..82, which leaves only 72.
        EXPECT_GE(db.shop_level(r), std::clamp(range.low, 1, 72));
        EXPECT_LE(db.shop_level(r), std::clamp(range.high, 1, 72));
        EXPECT_EQ(db.shop_costtype(r), 0);
        // The price is worked out again from the row's own stats, level and main option, then
        // rounded to a whole number, so a row whose stats and price disagree is caught.
        EXPECT_EQ(db.shop_costvalue(r),
                  std::lround(
                      item_option_price(db.shop_stats(r), db.shop_level(r), item_main_option(id))));
    }
}

TEST_F(ShopStock, TheRandomPartKeepsToItsBandsGradesAndLevels) {
    auto& db = database();
    std::map<int, int> grades;
    std::map<int, int> level_one_common;
    std::map<int, int> counts;
    for (const int level : {1, 8, 20, 47, 72, 80}) {
        set_level(level);
        // 60 stocks at each of six levels give 360 stocks of at least 5 rows, enough for the
        // rarest grade and every row count to turn up.
        for (int n = 0; n < 60; ++n) {
            db.fixed_stock();
            db.random_stock();
            SCOPED_TRACE(level);
            expect_runs(db, level);
            ++counts[db.shopcount - kShopFixedRows];
            for (int r = kShopFixedRows; r < db.shopcount; ++r) {
                const auto i = static_cast<std::size_t>(r);
                ++grades[db.shop_grade_type(i)];
                if (level == 1 && db.shop_grade_type(i) == 0) ++level_one_common[db.shop_level(i)];
                if (level == 80) {
                    EXPECT_EQ(db.shop_level(i), 72);
                }
            }
        }
    }
    // count() looks without inserting; reading grades[4] would create the key.
    EXPECT_EQ(grades.count(4), 0u);
    EXPECT_GT(grades[0], grades[1]);
    EXPECT_GT(grades[1], grades[2]);
    EXPECT_GT(grades[2], grades[3]);
    EXPECT_GT(grades[3], 0);
    for (const int rows : {5, 6, 7, 8}) EXPECT_GT(counts[rows], 0) << rows;
    // At level 1 a common row draws from -1..3 and clamps: level 1 three times
    // in five.
    int total = 0;
    for (const auto& [lv, n] : level_one_common) total += n;
    ASSERT_GT(total, 20);
    // Three in five are expected and more than two in five are required: of 100 such rows about 60
    // should be level 1, and 41 are enough.
    EXPECT_GT(level_one_common[1] * 5, total * 2);
    // The top of the draw at level 1 is 3, so level 4 would mean the range was overrun.
    EXPECT_EQ(level_one_common.count(4), 0u);
}

TEST_F(ShopStock, TheRandomPartRaisesTheNoticeFlag) {
    auto& db = database();
    // Cleared by hand so that a change can only come from the two calls below.
    g2().shop_notice = 0;
    db.fixed_stock();
    EXPECT_EQ(g2().shop_notice, 0);
    db.random_stock();
    EXPECT_EQ(g2().shop_notice, 2);
}

TEST_F(ShopStock, RepricingTouchesOnlyThePotionsAndTheRune) {
    auto& db = database();
    db.random_stock();
    // A copy of the prices, taken while the level is still 5, to compare the untouched rows with.
    const auto before = test::rows_field(db.shop_rows, &ShopRow::shop_costvalue);
    set_level(40);
    shop_reprice();
    EXPECT_EQ(db.shop_costvalue(0), 500);
    EXPECT_EQ(db.shop_costvalue(1), 60 + 20 * 40);
    EXPECT_EQ(db.shop_costvalue(2), 25 + 15 * 40);
    // From row 3 on come the scrolls, the separators and the random equipment, which keep the
    // prices they were made with.
    EXPECT_EQ(column(test::rows_field(db.shop_rows, &ShopRow::shop_costvalue), 3),
              column(before, 3));
}

// Starts with a stale row number and count, so a call that appended to the list instead of
// replacing it would show.
struct ListCaller final {
    std::vector<int> d_shop_index{99};
    int dcount = 1;
    int last_category = -1;
};

TEST_F(ShopStock, ACategoryListTakesItsRowsInShopOrder) {
    x_shop_add(10000, "1:0|2:0|3:100", 1, kShopWeapons, 0, 0);
    ListCaller list;
    x_lobby_item_category(list, kShopPotions);
    EXPECT_EQ(list.d_shop_index, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.dcount, 3);
    EXPECT_EQ(list.last_category, kShopPotions);
    x_lobby_item_category(list, kShopWeapons);
    // The list holds positions in the stock, not item ids: the weapon appears as the first row
    // after the fixed part, not as 10000.
    EXPECT_EQ(list.d_shop_index, (std::vector<int>{kShopFixedRows}));
    x_lobby_item_category(list, kShopScrolls);
    EXPECT_EQ(list.dcount, 44);
}

TEST_F(ShopStock, AddRemoveAndBuy) {
    auto& db = database();
    // An id the item table does not know is refused with 0 and adds no row.
    EXPECT_EQ(x_shop_add(12345, "", 1, 0, 0, 10), 0);
    EXPECT_EQ(db.shopcount, kShopFixedRows);
    EXPECT_EQ(x_shop_add(20004, "1:0|2:3|4:50", 21, kShopArmour, 0, 999999), 1);
    EXPECT_EQ(x_shop_add(10003, "1:0|2:1|3:90", 20, kShopWeapons, 0, 1), 1);
    const auto armour = static_cast<std::size_t>(kShopFixedRows);
    // The cost of 999999 passed in is not used for equipment; the price comes from its stats,
    // level and main option.
    EXPECT_EQ(db.shop_costvalue(armour), std::lround(item_option_price("1:0|2:3|4:50", 21, "4")));
    EXPECT_EQ(db.shop_grade_type(armour), 3);

    // A scroll row is bought any number of times.
    EXPECT_EQ(x_shop_buy(10), 1);
    EXPECT_EQ(db.shopcount, kShopFixedRows + 2);
    EXPECT_EQ(db.invencount, 0);

    // An equipment row becomes a new inventory row and leaves the stock.
    EXPECT_EQ(x_shop_buy(kShopFixedRows), 1);
    EXPECT_EQ(db.shopcount, kShopFixedRows + 1);
    ASSERT_EQ(db.invencount, 1);
    EXPECT_EQ(db.inven_index(0), 20004);
    EXPECT_EQ(db.inven_level(0), 21);
    EXPECT_EQ(db.inven_renew(0), 1);
    // The weapon moved up into the position the armour left, so a row number held across a
    // purchase may point at another item.
    EXPECT_EQ(db.shop_index(armour), 10003);
    EXPECT_EQ(db.shop_level(armour), 20);

    x_shop_remove(0);
    // Back at the fixed count only by number: one fixed row is gone and the weapon is now last.
    EXPECT_EQ(db.shopcount, kShopFixedRows);
    EXPECT_EQ(db.shop_index(0), 2);
    EXPECT_EQ(db.shop_rows.back().shop_index, 10003);
    // The count itself is one past the last row; removing there changes nothing, and buying there
    // returns 0.
    x_shop_remove(db.shopcount);
    EXPECT_EQ(db.shopcount, kShopFixedRows);
    EXPECT_EQ(x_shop_buy(db.shopcount), 0);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(ShopRoom, EnteringTheShopRoomRepricesAndOtherRoomsDoNot) {
    eng::Runtime run;
    eng::RoomDef lobby, shop;
    lobby.number = kRoomLobby, lobby.name = "room_m_lobby";
    shop.number = kRoomShop, shop.name = "room_m_shop";
    run.rooms.define(lobby);
    run.rooms.define(shop);
    // Starting in the lobby makes the later move to the shop a real change of room.
    run.rooms.enter(kRoomLobby);
    global2_create();
    sv_set(sv_char, 0);
    sv_set(sv_char_block(0) + cb_level, 3);
    x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                              [](int id) { return "D" + std::to_string(id); }});
    const auto& db = database();
    EXPECT_EQ(db.shop_costvalue(2), 25 + 15 * 3);
    sv_set(sv_char_block(0) + cb_level, 9);
    // The level is already 9 here but the price stays at the 70 of level 3, so neither asking for
    // a room nor running a frame reprices by itself.
    run.rooms.goto_room(kRoomLobby);
    run.frame();
    EXPECT_EQ(db.shop_costvalue(2), 25 + 15 * 3);
    run.rooms.goto_room(kRoomShop);
    run.frame();
    // Entering the shop reads the current level: 25 + 15 * 9 = 160.
    EXPECT_EQ(db.shop_costvalue(2), 25 + 15 * 9);
    EXPECT_EQ(db.shop_costvalue(1), 60 + 20 * 9);
}

}  // namespace
}  // namespace vm
