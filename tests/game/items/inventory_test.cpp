/*
 * Exercises the inventory rows and all that hangs on them: derived fields, sale, equipment, class
 * masks, prices and limits. Rows are known by position, and two places store those positions:
 * equip_table, with three slots per character, and equip_index, the live slots of the current one.
 * Equipping changes only the live slots; x_equip_to_table copies them into the table, and
 * x_set_character or x_table_to_equip brings a table row back. A sale shifts the later rows down,
 * so it has to correct both places.
 */
#include "game/items/inventory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/shop_stock.h"
#include "game/text/languages.h"
#include "tests/support/item_rows.h"

namespace vm {
namespace {

class Inventory : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        // The texts are made from the item id, so item 7 has N7 and D7.
        x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                                  [](int id) { return "D" + std::to_string(id); }});
    }

    static void set_level(int character, int level) {
        sv_set(sv_char_block(character) + cb_level, level);
    }
    // n plain weapon rows of level 1.
    static void add_rows(int n) {
        for (int i = 0; i < n; ++i) x_inventory_add(10000 + i % 2, "1:0|2:0|3:100", 1);
    }
};

TEST_F(Inventory, AddedRowsTakeTheNextSlotWithTheirDerivedFields) {
    const char* weapon = "1:4|2:2|3:120|5:12";
    // x_inventory_add leaves the renew mark at 0, while x_inventory_add_ext sets it from its last
    // argument. Both return 1 for an added row and 0 for a refused one.
    EXPECT_EQ(x_inventory_add(10001, weapon, 12), 1);
    EXPECT_EQ(x_inventory_add_ext(7, "", 1, 1), 0);  // a consumable is never a row
    EXPECT_EQ(x_inventory_add_ext(20003, "1:0|2:1|4:80", 33, 1), 1);
    EXPECT_EQ(x_inventory_add(30005, "1:9|2:4|44:20:2:5", 1), 1);
    const auto& db = database();
    ASSERT_EQ(db.invencount, 3);
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_index),
              (std::vector<int>{10001, 20003, 30005}));
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_level),
              (std::vector<int>{12, 33, 1}));
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_renew), (std::vector<int>{0, 1, 0}));
    // An option string is a list of key:value parts. Key 1 gives the refine value and key 2 the
    // grade, so "1:4|2:2|..." yields 4 and 2.
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_refine_value),
              (std::vector<int>{4, 0, 9}));
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_grade_type),
              (std::vector<int>{2, 1, 4}));
    // The summary starts with a header that ends at the closing brace, and the last number in it
    // is the option count. What follows the brace is the stats text. The row must hold both, cut
    // apart in the same way.
    const std::string summary = item_option_summary(weapon, 12, "3");
    const std::string head = summary.substr(0, summary.find('}'));
    EXPECT_EQ(db.inven_option_count(0), std::stoi(head.substr(head.rfind(',') + 1)));
    EXPECT_EQ(db.inven_stats_string(0), summary.substr(summary.find('}') + 1));
    // The price is computed as a fraction and the row stores it rounded to a whole number.
    EXPECT_EQ(db.inven_costvalue(0), std::lround(item_option_price(weapon, 12, "3")));
    EXPECT_EQ(db.inven_costvalue(2), std::lround(item_option_price("1:9|2:4|44:20:2:5", 1, "44")));
    EXPECT_GT(db.inven_costvalue(0), 0);
}

TEST_F(Inventory, RefreshFollowsAChangedOptionString) {
    x_inventory_add(20001, "1:0|2:0|4:100", 10);
    auto& db = database();
    const auto before = db.inven_stats_string(0);
    db.inven_stats(0) = "1:6|2:3|4:100|5:100|6:100";
    // The string was written straight into the row, so the refine value, grade, stats text and
    // price have to be derived from it again.
    x_inventory_refresh_stats(0);
    EXPECT_EQ(db.inven_refine_value(0), 6);
    EXPECT_EQ(db.inven_grade_type(0), 3);
    EXPECT_NE(db.inven_stats_string(0), before);
    EXPECT_EQ(db.inven_costvalue(0),
              std::lround(item_option_price("1:6|2:3|4:100|5:100|6:100", 10, "4")));
}

TEST_F(Inventory, SellingMendsEveryCharactersTableAndTheLiveSlots) {
    add_rows(4);
    auto& db = database();
    db.equip_table = {{{3, -1, -1}, {0, -1, -1}, {1, -1, -1}}};
    sv_set(sv_char, 0);
    x_table_to_equip();
    // Row 1 goes: entry 3 moves to 2, entry 0 is below it and stays, and entry 1 pointed at the
    // sold row and becomes -1. The live slots must match character 0's corrected entry.
    x_inventory_sell(1);
    EXPECT_EQ(db.invencount, 3);
    EXPECT_EQ(db.inven_rows.size(), 3u);
    EXPECT_EQ(db.equip_table[0][0], 2);
    EXPECT_EQ(db.equip_table[1][0], 0);
    EXPECT_EQ(db.equip_table[2][0], -1);
    EXPECT_EQ(db.equip_index, db.equip_table[0]);

    // Selling the last row leaves every entry below it alone.
    x_inventory_sell(2);
    EXPECT_EQ(db.invencount, 2);
    EXPECT_EQ(db.equip_table[0][0], -1);
    EXPECT_EQ(db.equip_table[1][0], 0);

    // A slot outside the inventory changes nothing.
    x_inventory_sell(5);
    x_inventory_sell(-1);
    EXPECT_EQ(db.invencount, 2);
}

TEST_F(Inventory, SellingARowWithoutAnItemRecordChangesNothing) {
    add_rows(2);
    auto& db = database();
    db.inven_index(0) = 19999;  // no record
    db.equip_table[0] = {1, -1, -1};
    x_inventory_sell(0);
    EXPECT_EQ(db.invencount, 2);
    // The sale gives up before touching the table; otherwise this entry would have moved to 0.
    EXPECT_EQ(db.equip_table[0][0], 1);
}

TEST_F(Inventory, EquipmentIsKeptPerCharacterAndFollowsACharacterChange) {
    x_inventory_add(10000, "1:0|2:0|3:100", 1);
    x_inventory_add(20000, "1:0|2:0|4:100", 1);
    x_inventory_add(30000, "1:0|2:0|44:100:1:0", 1);
    x_inventory_add(10100, "1:0|2:0|3:100", 1);
    auto& db = database();
    set_level(0, 5);
    set_level(1, 5);
    x_set_character(0);
    // The slot follows from the kind of item: 10000 goes to slot 0, 20000 to slot 1 and 30000 to
    // slot 2.
    EXPECT_EQ(x_lobby_item_equip(0), 1);
    EXPECT_EQ(x_lobby_item_equip(1), 1);
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{0, 1, -1}));
    EXPECT_EQ(db.equip_table[0], (std::array<int, 3>{-1, -1, -1}));  // the window copies
    // Has to come before the switch of character, which fills the live slots from the table and
    // would lose what was not copied.
    x_equip_to_table();

    // The core's switch copies the other character's own row in (the record
    // installed the copy when it was made).
    x_set_character(1);
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(x_lobby_item_equip(3), 1);
    EXPECT_EQ(x_lobby_item_equip(2), 1);
    x_equip_to_table();
    // Unequipping is the window writing -1 into the live slot and copying it.
    db.equip_index[2] = -1;
    x_equip_to_table();

    x_set_character(0);
    // Each character gets back what was last copied for them, including character 1's emptied
    // third slot.
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{0, 1, -1}));
    x_set_character(1);
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{3, -1, -1}));
    EXPECT_EQ(db.equip_table[0], (std::array<int, 3>{0, 1, -1}));
}

TEST_F(Inventory, LobbyEquipRefusesAMissingRecordOrAnItemAboveTheLevel) {
    x_inventory_add(10000, "1:0|2:0|3:100", 6);
    x_inventory_add(20000, "1:0|2:0|4:100", 5);
    auto& db = database();
    db.inven_index(1) = 29999;  // no record
    set_level(2, 5);
    sv_set(sv_char, 2);
    // Three different refusals follow: row 0 needs level 6 and the character has 5, row 1 is
    // within the level but has no record, and row 7 does not exist.
    EXPECT_EQ(x_lobby_item_equip(0), 0);
    EXPECT_EQ(x_lobby_item_equip(1), 0);
    EXPECT_EQ(x_lobby_item_equip(7), 0);
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{-1, -1, -1}));
    // A level equal to the item's is enough.
    set_level(2, 6);
    EXPECT_EQ(x_lobby_item_equip(0), 1);  // the class mask is not its business
    EXPECT_EQ(db.equip_index[0], 0);
}

TEST_F(Inventory, ClassMasks) {
    // Each character is one bit of the mask: 2 is bit 1, so character 1 may wear the item and
    // character 0 may not.
    EXPECT_EQ(x_item_equip_check(2, 1), 1);
    EXPECT_EQ(x_item_equip_check(2, 0), 0);
    EXPECT_EQ(x_item_equip_check(255, 2), 1);
    // In two's complement -1 has every bit set, so a bare bit test would let everyone wear it. It
    // has to be handled apart, and it gives an empty text below.
    EXPECT_EQ(x_item_equip_check(-1, 0), 0);
    const auto& l = loc();
    EXPECT_EQ(x_item_equip_string(-1), "");
    EXPECT_EQ(x_item_equip_string(255), l.LANG_EQUIPABLE + " : " + l.LANG_ALL);
    // 5 is 1 + 4, bits 0 and 2, so the first and third names are listed.
    EXPECT_EQ(x_item_equip_string(5),
              l.LANG_EQUIPABLE + " : " + l.LANG_CHAR_NAME[0] + ", " + l.LANG_CHAR_NAME[2]);
    EXPECT_EQ(x_item_equip_string(2), l.LANG_EQUIPABLE + " : " + l.LANG_CHAR_NAME[1]);
}

TEST_F(Inventory, ExtensionPriceByCapacity) {
    struct Case {
        int capacity, price;
    };
    // The price is 2500 plus 5000 for each step of five above 20, with a started step counted as
    // whole: 36 is 16 above, which makes four steps and 22500. From 40 on there is nothing to buy
    // and the result is -1.
    const Case cases[] = {{20, 2500}, {25, 7500},  {30, 12500}, {35, 17500},
                          {21, 7500}, {36, 22500}, {40, -1},    {45, -1}};
    for (const auto& c : cases) EXPECT_EQ(inven_extend_price(c.capacity), c.price) << c.capacity;
    int gold = 0;
    // Stops at the -1 for capacity 40, after the four prices 2500, 7500, 12500 and 17500.
    for (int capacity = 20; inven_extend_price(capacity) > 0; capacity += 5)
        gold += inven_extend_price(capacity);
    EXPECT_EQ(gold, 40000);
}

TEST_F(Inventory, PickUpsPassTheCapacityButNotTheHardMaximum) {
    sv_set(sv_inven_size, kInventoryCapacityStart);
    // One row more than the capacity still goes in, because x_inventory_add refuses only at
    // kInventoryMaxRows.
    add_rows(kInventoryCapacityStart + 1);
    auto& db = database();
    EXPECT_EQ(db.invencount, kInventoryCapacityStart + 1);
    add_rows(kInventoryMaxRows - db.invencount);
    ASSERT_EQ(db.invencount, kInventoryMaxRows);
    EXPECT_EQ(x_inventory_add_ext(20000, "1:0|2:0|4:100", 1, 1), 0);
    EXPECT_EQ(x_inventory_add(20000, "1:0|2:0|4:100", 1), 0);
    EXPECT_EQ(db.invencount, kInventoryMaxRows);
    EXPECT_EQ(db.inven_rows.size(), static_cast<std::size_t>(kInventoryMaxRows));

    // A shop row the inventory refuses stays on offer.
    x_shop_add(20000, "1:0|2:0|4:100", 1, kShopArmour, 0, 0);
    // The row just added is the last one. A refused purchase leaves the shop as it was, so the
    // same number still names it after the sale below.
    const int row = db.shopcount - 1;
    EXPECT_EQ(x_shop_buy(row), 0);
    EXPECT_EQ(db.shopcount, row + 1);
    EXPECT_EQ(db.shop_index(static_cast<std::size_t>(row)), 20000);

    // A sale makes room again.
    x_inventory_sell(0);
    EXPECT_EQ(x_shop_buy(row), 1);
    EXPECT_EQ(db.invencount, kInventoryMaxRows);
    // Buying marks the row as renewed, unlike the rows added by add_rows.
    EXPECT_EQ(db.inven_rows.back().inven_renew, 1);
}

TEST_F(Inventory, NoGeneratedOptionStringIsLongerThanTheBudgetedOne) {
    // The hard maximum counts on this length; the longest kinds of item at
    // the grades with the most options, over many rolls.
    std::size_t longest = 0;
    for (const int id : {10002, 10105, 20011, 30009, 10000, 20000}) {
        for (int n = 0; n < 400; ++n) {
            // Alternates between grades 3 and 4 while n % 3 varies the next argument, so the 400
            // rolls cover all six pairs for each item.
            const int grade = 3 + n % 2;
            std::string s = re_item_option_generate(id, grade, n % 3, 72, 72);
            // Puts the refine value at 9, as in the longest strings the save test uses, so both
            // measure the same case.
            s = re_item_option_fix(s, "1", 1, std::string_view{"9"});
            longest = std::max(longest, s.size());
        }
    }
    EXPECT_LE(longest, static_cast<std::size_t>(kOptionStringMaxLength));
}

}  // namespace
}  // namespace vm
