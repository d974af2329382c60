#include "game/data/equip_bonus.h"

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/option_summary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vm {
namespace {

// Stands in for the option reader: each string names a prepared table, and
// every call is recorded.
struct FakeExtract {
    std::map<std::string, OptionTable> tables;
    std::vector<std::string> calls;

    OptionExtract fn() {
        return [this](const std::string& stats, int level, const std::string& main) {
            calls.push_back(stats + "@" + std::to_string(level) + "/" + main);
            return tables[stats];
        };
    }
    void put(const std::string& stats, int option, double v0, double v1 = 0, double v2 = 0) {
        tables[stats][static_cast<std::size_t>(option)] = {v0, v1, v2};
    }
};

using Slots = std::array<std::optional<EquippedItem>, kEquipBonusSlots>;

double cell(const EquipBonusTable& t, int slot, int col) {
    return t.e_status_item[static_cast<std::size_t>(slot)][static_cast<std::size_t>(col)];
}

class EquipBonusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // weapon: damage, earth damage, a trait of skill 12, burn and lightning chances
        fx.put("W", 3, 80);
        fx.put("W", 14, 25, 4);
        fx.put("W", 42, 1, 12);
        fx.put("W", 30, 0.05);
        fx.put("W", 22, 0.04);
        fx.put("W", 11, 0.03);
        // armour: defence, water counter, max HP, frozen-when-hit, engraved skill 10
        fx.put("A", 4, 50);
        fx.put("A", 15, 10, 2);
        fx.put("A", 5, 140);
        fx.put("A", 37, 0.02);
        fx.put("A", 26, 0.06);
        fx.put("A", 43, 1, 10);
        fx.put("A", 11, 0.02);
        // pet: defence pet of air with power 30, gold, exp, magnet, orbs, hit recovery
        fx.put("P", 44, 30, 2, 3);
        fx.put("P", 19, 0.1);
        fx.put("P", 20, 0.2);
        fx.put("P", 21, 0.16);
        fx.put("P", 17, 0.03);
        fx.put("P", 18, 0.05);
        fx.put("P", 45, 0.07);
        fx.put("P", 16, 0.02);
    }
    FakeExtract fx;
    EquipBonusTable t;
};

TEST_F(EquipBonusTest, ColumnsFromAFullEquipmentSet) {
    const Slots slots = {EquippedItem{"W", 10}, EquippedItem{"A", 12}, EquippedItem{"P", 7}};
    equip_bonus_fill(t, slots, 0, 0, fx.fn());

    EXPECT_EQ(fx.calls, (std::vector<std::string>{"W@10/3", "A@12/4", "P@7/44"}));
    EXPECT_EQ(t.e_status_lv, (std::array<double, 3>{10, 12, 7}));

    struct Case {
        int slot, col;
        double value;
    };
    const Case cases[] = {
        {0, 1, 80},    {0, 12, 4},    {0, 14, 25},  {0, 23, 0.05}, {0, 35, 0.04}, {0, 43, 12},
        {0, 44, 1},    {0, 9, 0.03},  {1, 2, 50},   {1, 3, 140},   {1, 13, 2},    {1, 15, 10},
        {1, 30, 0.02}, {1, 39, 0.06}, {1, 45, 10},  {1, 44, 0},    {2, 16, 2},    {2, 17, 30},
        {2, 18, 3},    {2, 20, 0.1},  {2, 21, 0.2}, {2, 22, 0.16}, {2, 46, 0.03}, {2, 47, 0.05},
        {2, 48, 0.07}, {2, 19, 0.02}, {0, 0, 0},    {1, 0, 0},     {2, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cell(t, c.slot, c.col), c.value) << c.slot << "," << c.col;
    EXPECT_DOUBLE_EQ(equip_bonus_sum(t.e_status_item, 9), 0.05);
    EXPECT_EQ(t.e_status_item_orig, t.e_status_item);
}

TEST_F(EquipBonusTest, NoEquipmentGivesAZeroTable) {
    equip_bonus_fill(t, Slots{}, 0, 0, fx.fn());
    EXPECT_TRUE(fx.calls.empty());
    for (int s = 0; s < kEquipBonusSlots; ++s)
        for (int c = 0; c < kEquipBonusColumns; ++c) EXPECT_EQ(cell(t, s, c), 0.0);
    EXPECT_EQ(t.e_status_lv, (std::array<double, 3>{0, 0, 0}));
}

TEST_F(EquipBonusTest, CharacterTwoHasPetPowerWithOrWithoutAPet) {
    // Element power at upgrade level 13 is worth 85 with base 5.
    equip_bonus_fill(t, Slots{}, 2, 13, fx.fn());
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 95);
    EXPECT_DOUBLE_EQ(cell(t, 2, 16), 0);
    EXPECT_DOUBLE_EQ(t.e_status_item_orig[2][17], 95);

    equip_bonus_fill(t, Slots{std::nullopt, std::nullopt, EquippedItem{"P", 7}}, 2, 0, fx.fn());
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 30 + 10);
    EXPECT_DOUBLE_EQ(cell(t, 2, 16), 2);
}

TEST_F(EquipBonusTest, RefillingClearsFirst) {
    const Slots full = {EquippedItem{"W", 10}, EquippedItem{"A", 12}, EquippedItem{"P", 7}};
    equip_bonus_fill(t, full, 0, 0, fx.fn());
    const EquipBonusTable first = t;
    t.e_status_item[0][12] = 6;  // a temporary change, as the light bringer makes
    equip_bonus_fill(t, full, 0, 0, fx.fn());
    EXPECT_EQ(t.e_status_item, first.e_status_item);

    equip_bonus_fill(t, Slots{EquippedItem{"W", 10}, std::nullopt, std::nullopt}, 0, 0, fx.fn());
    EXPECT_DOUBLE_EQ(cell(t, 1, 2), 0);
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 0);
    EXPECT_EQ(t.e_status_lv, (std::array<double, 3>{10, 0, 0}));
}

OptionTable real_extract(const std::string& stats, int level, const std::string& main) {
    return item_option_table(stats, level, main);
}

TEST(EquipBonusFromOptionStrings, ColumnsFromRealItems) {
    // A magic weapon of level 10 at refine 2: damage 95 x 0.99 rounded + 2 = 96,
    // a perfect max HP roll gives 140; a trait of skill 12 with roll 90.
    const Slots slots = {EquippedItem{"1:2|2:1|3:95|5:108|42:90:12", 10},
                         EquippedItem{"1:0|2:0|4:100|15:100:2", 10},
                         EquippedItem{"1:0|2:0|44:100:2:3", 10}};
    EquipBonusTable t;
    equip_bonus_fill(t, slots, 0, 0, real_extract);
    EXPECT_DOUBLE_EQ(cell(t, 0, 1), 96);
    EXPECT_DOUBLE_EQ(cell(t, 0, 3), 140);
    EXPECT_DOUBLE_EQ(cell(t, 0, 43), 12);
    EXPECT_DOUBLE_EQ(cell(t, 0, 44), 1);  // one level whatever the roll
    EXPECT_DOUBLE_EQ(cell(t, 1, 2), 80);  // 100 at ratio 0.8
    EXPECT_DOUBLE_EQ(cell(t, 1, 13), 2);
    EXPECT_DOUBLE_EQ(cell(t, 1, 15), 50);
    EXPECT_DOUBLE_EQ(cell(t, 2, 16), 2);
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 40);  // 50 scaled as the pet's main option
    EXPECT_DOUBLE_EQ(cell(t, 2, 18), 3);
    EXPECT_DOUBLE_EQ(equip_bonus_sum(t.e_status_item, 1), 96);
}

TEST(EquipBonusOfThePlayer, ReadsTheEquippedRowsOfTheCurrentCharacter) {
    global2_create();
    x_database_init();
    x_inventory_add(10001, "1:0|2:0|3:100|11:110", 72);  // row 0
    x_inventory_add(20001, "1:0|2:0|4:100", 10);         // row 1
    __database& db = database();
    db.equip_index = {0, -1, 5};  // row 5 does not exist: treated as empty
    x_set_character(2);
    db.equip_index = {0, -1, 5};
    sv_set(g2().sv_char_offset + cb_special + 2, 3);  // element power 3: bonus 17

    EquipBonusTable t;
    re_pc_item_calc(t);
    EXPECT_DOUBLE_EQ(cell(t, 0, 1), 576);  // round(100 x 0.01 x 72 x 10 x 0.8)
    EXPECT_DOUBLE_EQ(cell(t, 0, 9), 0.15);
    EXPECT_DOUBLE_EQ(cell(t, 1, 2), 0);
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 27);
    EXPECT_EQ(t.e_status_lv, (std::array<double, 3>{72, 0, 0}));

    // Another character sees no element power and its own slots.
    x_set_character(0);
    db.equip_index = {-1, 1, -1};
    re_pc_item_calc(t);
    EXPECT_DOUBLE_EQ(cell(t, 0, 1), 0);
    EXPECT_DOUBLE_EQ(cell(t, 1, 2), 80);
    EXPECT_DOUBLE_EQ(cell(t, 2, 17), 0);
}

}  // namespace
}  // namespace vm
