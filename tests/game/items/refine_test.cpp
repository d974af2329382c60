/*
 * Checks item refining in two layers. The chance and cost functions are called directly, with no
 * fixture, while re_pc_item_refine runs against rows in the shared item database, which the
 * fixture builds afresh for each test. Its return value tells three results apart: 1 for a raised
 * level, -1 for a failed try and 0 when no try is possible. The tests therefore read the row back
 * as well, since the stats string is where the new level has to show.
 */
#include "game/items/refine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/rng.h"
#include "game/core/global2.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "game/items/options.h"

namespace vm {
namespace {

class Refine : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                                  [](int id) { return "D" + std::to_string(id); }});
        // Seeding comes last, so nothing drawn during setup can shift the sequence, and the
        // failure count below repeats from run to run.
        eng::game_rng().set_seed(7);
    }
};

TEST(RefineChances, FallWithTheLevelAndStopAtNine) {
    // The index is the level before the try: a row at 4 has 60 % to reach 5, and the try from 8 to
    // 9 keeps the 30 % of the one before it.
    const int success[] = {100, 90, 80, 70, 60, 50, 40, 30, 30};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(refine_chance(r).success, success[r]) << r;
        EXPECT_EQ(refine_chance(r).success + refine_chance(r).failure, 100) << r;
    }
    EXPECT_EQ(refine_chance(9).success, 0);
    EXPECT_EQ(refine_chance(12).success, 0);
}

TEST(RefineCosts, MatchTheFormulasExactly) {
    struct Case {
        int level, refine, grade_size;
        std::int64_t runes, gold, gems;
    };
    // The gold column fits level * 10 * (2 + grade_size) * (1 + refine / 4), with halves rounded
    // up. Level 30, refine 4, grade size 2 gives 30 * 40 * 2 = 2400.
    const Case cases[] = {
        {10, 0, 0, 1, 200, 4},       // 0.75 runes round up
        {10, 8, 0, 2, 600, 11},      // 2.25 runes; gems 10.909
        {72, 0, 3, 13, 3600, 56},    // 12.6 runes; gems 55.64
        {72, 8, 3, 38, 10800, 167},  // 37.8 runes; gems 166.9
        {30, 4, 2, 8, 2400, 38},     // 7.5 runes round up; gems 38.18
        {1, 2, 0, 1, 30, 1},         // gold exactly 30: a double product gives 30.000000000000004
        {1, 0, 0, 1, 20, 1},        {1, 9, 3, 1, 163, 3},  // gold 162.5 rounds up; gems 2.51
        {44, 0, 1, 4, 1320, 22},                           // runes 4.4; gems exactly 22
        {2, 6, 1, 1, 150, 3},                              // gold exactly 150; gems 2.5 rounds up
        {16, 2, 1, 2, 720, 12},                            // runes exactly 2.4; gems 12
        {20, 4, 2, 5, 1600, 25},                           // runes exactly 5; gems 25.45
        {4, 0, 0, 1, 80, 1},                               // runes 0.3 lifted to 1; gems 1.45
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.refine) + " " +
                     std::to_string(c.grade_size));
        EXPECT_EQ(re_get_refine_rune_cost(c.level, c.refine, c.grade_size), c.runes);
        EXPECT_EQ(re_pc_get_refine_price(c.level, c.refine, c.grade_size), c.gold);
        EXPECT_EQ(re_pc_get_refine_cprice(c.level, c.refine, c.grade_size), c.gems);
    }
    // A level-1 item costs one rune at every refine level and grade size.
    for (int r = 0; r < 9; ++r)
        for (int g = 0; g <= 3; ++g) EXPECT_EQ(re_get_refine_rune_cost(1, r, g), 1);
}

TEST_F(Refine, ASureTryRaisesTheLevelAndRefreshesTheRow) {
    x_inventory_add(10001, "1:4|2:1|3:100|5:100", 20);
    auto& db = database();
    // The second argument makes the try certain; by chance alone level 4 would succeed only 60 %
    // of the time.
    EXPECT_EQ(re_pc_item_refine(0, 1), 1);
    EXPECT_EQ(db.inven_stats(0), "1:5|2:1|3:100|5:100");
    // The refine value is kept beside the stats string, so it must follow when the string changes.
    EXPECT_EQ(db.inven_refine_value(0), 5);
    EXPECT_EQ(re_item_option_get_orig(db.inven_stats(0), "1", 1), "5");
}

TEST_F(Refine, TheTopLevelIsLeftAlone) {
    x_inventory_add(20001, "1:9|2:1|4:100", 20);
    auto& db = database();
    EXPECT_EQ(re_pc_item_refine(0, 1), 0);
    EXPECT_EQ(db.inven_stats(0), "1:9|2:1|4:100");
    EXPECT_EQ(re_pc_item_refine(3, 1), 0);  // no such slot
}

TEST_F(Refine, LevelZeroAlwaysSucceedsAndAFailureChangesNothing) {
    for (int n = 0; n < 50; ++n) {
        x_inventory_add(10000, "1:0|2:0|3:100", 1);
        // Each add makes a new row even for identical items, so n is the slot of the one just
        // added.
        EXPECT_EQ(re_pc_item_refine(n, 0), 1);
    }
    x_inventory_add(10000, "1:8|2:0|3:100", 1);
    const int slot = database().invencount - 1;
    int failures = 0;
    for (int n = 0; n < 200; ++n) {
        auto& db = database();
        // A success moves the row to 9, where a further try returns 0, so the row is put back to 8
        // before each try.
        db.inven_stats(static_cast<std::size_t>(slot)) = "1:8|2:0|3:100";
        const int result = re_pc_item_refine(slot, 0);
        if (result == -1) {
            ++failures;
            EXPECT_EQ(db.inven_stats(static_cast<std::size_t>(slot)), "1:8|2:0|3:100");
        } else {
            EXPECT_EQ(result, 1);
        }
    }
    // 140 failures are expected with a standard deviation of about 6.5, so the bounds lie more
    // than four deviations away on either side.
    EXPECT_GT(failures, 110);  // 70 % of 200
    EXPECT_LT(failures, 170);
}

}  // namespace
}  // namespace vm
