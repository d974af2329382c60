/*
 * Checks the table of item records that x_database_init builds: which ids it holds, what each
 * column says, and how the option templates are put together. The fixture builds the table afresh
 * before each test with made-up texts, and the tests read it back through database(). Columns are
 * indexed by row, not by id, so lookups go through item_row first. The last tests cover building
 * the table again and the helpers that derive slot and main option from an id alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/runtime/runtime.h"
#include "game/items/item_table.h"
#include "game/items/options.h"

namespace vm {
namespace {

class ItemTable : public ::testing::Test {
  protected:
    void SetUp() override {
        // The texts carry the id they were asked for, so a test can tell whose name or description
        // a record took: "N10109" in the row of 10103 shows that the name came from 10109.
        x_database_init(ItemTexts{[](int id) { return "N" + std::to_string(id); },
                                  [](int id) { return "D" + std::to_string(id); }});
    }
    const __database& db() { return database(); }
    int row(int id) { return db().item_row(id); }
};

TEST_F(ItemTable, HoldsSixtyOneRecordsInOrderEndingWithTheLastPet) {
    EXPECT_EQ(db().itemcount, 61);
    EXPECT_EQ(db().itemmap.size(), 61u);
    EXPECT_EQ(db().item_rows.front().item_index, 1);
    EXPECT_EQ(db().item_rows.back().item_index, 30009);
    for (int i = 0; i < db().itemcount; ++i) {
        // item_row must be the inverse of item_index for the whole table, which also rules out an
        // id that occurs twice.
        EXPECT_EQ(row(db().item_index(static_cast<std::size_t>(i))), i);
    }
    // Gaps between id ranges and ids just past an end have no row. item_row answers -1, which must
    // not be used as an index, while item_row_or_first falls back to row 0.
    for (int missing : {0, 3, 4, 104, 105, 10012, 10112, 20012, 30010}) {
        EXPECT_EQ(row(missing), -1) << missing;
        EXPECT_EQ(db().item_row_or_first(missing), 0);
    }
}

TEST_F(ItemTable, RecordsCarryIconArtMaskStatsAndPrice) {
    struct Case {
        int id, icon, art, mask, price;
        const char* name;
    };
    const std::array<Case, 10> cases = {{
        {1, 83, -1, 255, 0, "N1"},
        {50, 90, -1, 255, 0, "N50"},
        {108, 102, -1, 255, 0, "N108"},
        {1000, -1, -1, -1, 0, ""},
        {10000, 47, 10000, 1, 100, "N10000"},
        {10011, 58, 10011, 1, 100, "N10011"},
        {10111, 70, 10111, 2, 100, "N10111"},
        {20000, 71, -1, 3, 100, "N20000"},
        {20011, 82, -1, 3, 100, "N20011"},
        {30009, 120, -1, 255, 100, "N30009"},
    }};
    for (const Case& c : cases) {
        const auto r = static_cast<std::size_t>(row(c.id));
        EXPECT_EQ(db().item_sprite(r), c.icon) << c.id;
        EXPECT_EQ(db().item_insprite(r), c.art) << c.id;
        EXPECT_EQ(db().item_equip(r), c.mask) << c.id;
        EXPECT_EQ(db().item_price(r), c.price) << c.id;
        EXPECT_EQ(db().item_name(r), c.name) << c.id;
    }
    EXPECT_EQ(db().item_stats(static_cast<std::size_t>(row(7))), "D7");
    EXPECT_EQ(db().item_stats(static_cast<std::size_t>(row(1000))), "");
}

// The icon, art and name of these records are permuted among the six, but the id keeps its own
// place in the table. For example 10103 looks like 10109, and 10109 in turn looks like 10106.
TEST_F(ItemTable, SixFamilyBWeaponsShowAnotherWeaponsLook) {
    struct Case {
        int id, icon, look;
    };
    const std::array<Case, 6> cases = {{
        {10103, 68, 10109},
        {10104, 69, 10110},
        {10106, 62, 10103},
        {10107, 63, 10104},
        {10109, 65, 10106},
        {10110, 66, 10107},
    }};
    for (const Case& c : cases) {
        const auto r = static_cast<std::size_t>(row(c.id));
        EXPECT_EQ(db().item_sprite(r), c.icon) << c.id;
        EXPECT_EQ(db().item_insprite(r), c.look) << c.id;
        EXPECT_EQ(db().item_name(r), "N" + std::to_string(c.look)) << c.id;
        EXPECT_EQ(db().item_stats(r), weapon_option) << c.id;  // the template is its own
        EXPECT_EQ(db().item_equip(r), 2) << c.id;
    }
}

TEST_F(ItemTable, EpicTiersEndTheirTemplatesWithTheirEpicOption) {
    const std::array<std::pair<int, const char*>, 8> epic = {{
        {10002, "22"},
        {10005, "23"},
        {10008, "24"},
        {10011, "25"},
        {20002, "26"},
        {20005, "27"},
        {20008, "28"},
        {20011, "29"},
    }};
    for (const auto& [id, option] : epic) {
        // The template is read with the same parser as a finished option string, so the epic
        // option has to be the last entry of the list. The weight -100 marks it as fixed rather
        // than drawn.
        const auto entries = option_entries(db().item_stats(static_cast<std::size_t>(row(id))));
        EXPECT_EQ(entries.back(), (OptionEntry{option, "-100", "0"})) << id;
    }
    EXPECT_EQ(db().item_stats(static_cast<std::size_t>(row(10102))),
              std::string{weapon_option} + "|22:-100:0");
    // Records of the other tiers hold the plain template with nothing added, so the comparison is
    // for the whole text.
    for (int id : {10000, 10001, 10003, 10100, 10110, 20000, 20010}) {
        const std::string& t = db().item_stats(static_cast<std::size_t>(row(id)));
        EXPECT_EQ(t, id < 20000 ? weapon_option : armor_option) << id;
    }
}

// Sum of the random weights of a template, and its fixed ids.
std::pair<Real, std::vector<std::string>> weights_of(std::string_view t) {
    Real sum = 0;
    std::vector<std::string> fixed;
    // Text after the first comma is a pet's list of fixed fields, such as "44:n:1:0", and not a
    // weighted option. Left in, it would run into the last entry of the template.
    std::string table{t.substr(0, t.find(','))};
    for (const OptionEntry& e : option_entries(table)) {
        const Real w = option_number(e.at(1));
        // A positive weight takes part in the draw and a negative one marks an option the item
        // gets in any case. A weight of 0 falls in neither group.
        if (w > 0) sum += w;
        // Templates may have line breaks before an id, which are stripped so that the ids compare
        // as plain numbers.
        if (w < 0) fixed.push_back(e.at(0).substr(e.at(0).find_first_not_of("\r\n")));
    }
    return {sum, fixed};
}

TEST_F(ItemTable, TemplatesWeighTheirRandomOptionsAsGiven) {
    EXPECT_TRUE(weapon_option.starts_with("1:-100:0|2:-100:0|3:-100:0|"));
    EXPECT_EQ(weights_of(weapon_option).first, 364);
    EXPECT_EQ(weights_of(armor_option).first, 364);
    EXPECT_EQ(weights_of(pet_option).first, 359);
    EXPECT_EQ(weights_of(pet_option).second, (std::vector<std::string>{"1", "2", "44"}));
    EXPECT_EQ(db().item_stats(static_cast<std::size_t>(row(30000))),
              std::string{pet_option} + ",44:n:1:0");
    EXPECT_EQ(db().item_stats(static_cast<std::size_t>(row(30009))),
              std::string{pet_option} + ",44:n:n:7");
}

TEST_F(ItemTable, MasksSayWhoMayEquip) {
    // Armour has mask 3, which is 1 + 2, so the bits of the first two characters are set and bit 4
    // is not. Mask 255 sets all eight low bits.
    const int armour = db().item_equip(static_cast<std::size_t>(row(20003)));
    EXPECT_TRUE(armour & 1);
    EXPECT_TRUE(armour & 2);
    EXPECT_FALSE(armour & 4);  // character 2 wears no armour
    EXPECT_EQ(db().item_equip(static_cast<std::size_t>(row(30004))), 255);
}

TEST_F(ItemTable, MakingTheRecordAgainLeavesOneFreshTable) {
    // Without text functions the names come out empty, and the count stays 61 instead of growing
    // to 122, so the old rows are replaced and not added to.
    x_database_init(ItemTexts{});
    EXPECT_EQ(database().itemcount, 61);
    EXPECT_EQ(database().item_name(1), "");
}

TEST(ItemRecord, LivesInTheRunAsOnePersistentInstanceMadeAfresh) {
    // The runtime is made before the record, so that the record goes into this run's world, where
    // the count below finds it.
    eng::Runtime run;
    x_database_init(ItemTexts{});
    EXPECT_TRUE(database().persistent);
    // The changed name shows that the second x_database_init really refills the record and does
    // not keep the one it finds.
    database().item_name(0) = "changed";
    x_database_init();
    EXPECT_EQ(run.world.count(eng::type_of<__database>()), 1);
    EXPECT_EQ(database().itemcount, 61);
    EXPECT_NE(database().item_name(0), "changed");
}

TEST_F(ItemTable, EquipmentSlotAndMainOptionFollowTheIdsKind) {
    // Ids from 10000 are weapons in slot 0, from 20000 armour in slot 1 and from 30000 pets in
    // slot 2. Other items, such as 108 and 50, get slot -1 and an empty main option.
    EXPECT_EQ(item_equip_slot(10111), 0);
    EXPECT_EQ(item_equip_slot(20000), 1);
    EXPECT_EQ(item_equip_slot(30009), 2);
    EXPECT_EQ(item_equip_slot(108), -1);
    EXPECT_EQ(item_main_option(10005), "3");
    EXPECT_EQ(item_main_option(20005), "4");
    EXPECT_EQ(item_main_option(30001), "44");
    EXPECT_EQ(item_main_option(50), "");
}

}  // namespace
}  // namespace vm
