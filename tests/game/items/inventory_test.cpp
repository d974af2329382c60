#include "game/items/inventory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"

namespace vm {
namespace {

class Inventory : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                                  [](int id) { return "D" + std::to_string(id); }});
    }
};

TEST_F(Inventory, AddedRowsTakeTheNextSlotWithTheirDerivedFields) {
    const char* weapon = "1:4|2:2|3:120|5:12";
    x_inventory_add(10001, weapon, 12);
    x_inventory_add(7, "", 1);  // a consumable is never a row
    x_inventory_add(20003, "1:0|2:1|4:80", 33);
    x_inventory_add(30005, "1:9|2:4|44:20:2:5", 1);
    const auto& db = database();
    ASSERT_EQ(db.invencount, 3);
    EXPECT_EQ(db.inven_index, (std::vector<int>{10001, 20003, 30005}));
    EXPECT_EQ(db.inven_level, (std::vector<int>{12, 33, 1}));
    EXPECT_EQ(db.inven_renew, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(db.inven_refine_value[0], 4);
    EXPECT_EQ(db.inven_grade_type, (std::vector<int>{2, 1, 4}));
    const std::string summary = item_option_summary(weapon, 12, "3");
    EXPECT_EQ(db.inven_stats_string[0], summary.substr(summary.find('}') + 1));
    EXPECT_EQ(db.inven_costvalue[0], std::lround(item_option_price(weapon, 12, "3")));
    EXPECT_GT(db.inven_costvalue[0], 0);
}

TEST_F(Inventory, ShopRowsPriceEquipmentFromItsOptionsAndOthersFromTheCaller) {
    const auto& db = database();
    EXPECT_EQ(x_shop_add(12345, "", 1, 0, 0, 10), 0);  // not in the item table
    EXPECT_EQ(db.shopcount, 0);
    EXPECT_EQ(x_shop_add(2, "", 0, 2, 0, 80), 1);
    EXPECT_EQ(x_shop_add(20004, "1:0|2:3|4:50", 21, 1, 0, 999999), 1);
    ASSERT_EQ(db.shopcount, 2);
    EXPECT_EQ(db.shop_costvalue[0], 80);
    EXPECT_EQ(db.shop_stats_string[0], "D2");
    EXPECT_EQ(db.shop_costvalue[1], std::lround(item_option_price("1:0|2:3|4:50", 21, "4")));
    EXPECT_EQ(db.shop_grade_type[1], 3);
    EXPECT_EQ(db.shop_category, (std::vector<int>{2, 1}));
}

TEST_F(Inventory, TableToEquipCopiesTheCurrentCharactersRow) {
    auto& db = database();
    db.equip_table = {{{0, 1, 2}, {3, 4, 5}, {6, -1, 7}}};
    sv_set(sv_char, 2);
    x_table_to_equip();
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{6, -1, 7}));
    sv_set(sv_char, -1);  // no current character: the live slots stay
    x_table_to_equip();
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{6, -1, 7}));
}

}  // namespace
}  // namespace vm
