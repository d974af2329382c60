/*
 * Takes the inventory through real save files and back. The first tests fill the state to its
 * limits, or sell a row, then save, reset and load in one runtime. The last one starts the whole
 * game three times on the same folder, to follow rows whose items do not exist from the load that
 * drops them to a clean start. Worn items are stored as row numbers, so whenever rows vanish the
 * equipment table has to be renumbered with them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/save_chunks.h"
#include "game/core/save_file.h"
#include "game/items/inventory.h"
#include "game/items/shop_stock.h"
#include "tests/game/core/save_fixture.h"
#include "tests/support/game_run.h"
#include "tests/support/item_rows.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// The longest option strings the generator makes: 75 characters each.
constexpr const char* kLongestWeapon =
    "1:9|2:4|3:110|22:110|30:110:200|31:110:200|32:110:200|33:110:200|34:110:200";
constexpr const char* kLongestArmour =
    "1:9|2:4|4:110|26:110|36:110:200|37:110:200|38:110:200|39:110:200|40:110:200";

class InventorySave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vesmire_inventory_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind, since a stale
        // p0.dat could be loaded instead of the one under test.
        fs::remove_all(dir_);
        eng::RuntimeOptions options;
        options.data_dir = dir_;
        runtime_ = std::make_unique<eng::Runtime>(options);
    }
    void TearDown() override {
        // The runtime goes first, so that nothing is still using the folder when it is deleted.
        runtime_.reset();
        fs::remove_all(dir_);
    }

    // Everything beside the inventory at its fullest in play: every
    // consumable record, every stage key of three characters on three
    // difficulties, the whole skill book, a random stock of eight rows at the
    // longest option string.
    static void fullest_state() {
        // Row 0 is then sold until none is left, so that fill_inventory decides every row. The
        // loop ends only because each row has an item record: x_inventory_sell leaves a row
        // without one where it is.
        save_fixture::full_state();
        while (database().invencount > 0) x_inventory_sell(0);
        for (int n = 0; n < 40; ++n) sv_set(sv_item + n, 999);
        // The difficulty is folded into the act number: act 2 on difficulty 1 is passed as 12.
        // That makes 3 * 3 * 4 * 6 = 216 stages.
        for (int c = 0; c < 3; ++c)
            for (int d = 0; d < 3; ++d)
                for (int a = 1; a <= 4; ++a)
                    for (int s = 1; s <= 6; ++s) x_set_stage(c, a + 10 * d, s, 31);
        g2().stage_last = "4,6,2";
        g2().max_learn_skill = kMaxLearnSkill;
        auto& db = database();
        db.fixed_stock();
        for (int n = 0; n < 8; ++n)
            x_shop_add(n % 2 ? 20002 : 10002, n % 2 ? kLongestArmour : kLongestWeapon, 72,
                       n % 2 ? kShopArmour : kShopWeapons, 0, 0);
    }

    static void fill_inventory() {
        auto& db = database();
        while (db.invencount < kInventoryMaxRows) {
            // Even rows are weapons and odd rows armour. An ASSERT in a helper leaves only the
            // helper, so the caller checks the row count again after loading.
            const bool weapon = db.invencount % 2 == 0;
            ASSERT_EQ(x_inventory_add(weapon ? 10002 : 20002,
                                      weapon ? kLongestWeapon : kLongestArmour, 72),
                      1);
        }
        // The entries reach the first, the middle and the very last rows, so the highest row
        // number has to survive the save as well. The live slots are then filled from the current
        // character's entry.
        db.equip_table = {
            {{0, 1, -1}, {kInventoryMaxRows - 1, kInventoryMaxRows - 2, -1}, {40, 41, -1}}};
        x_table_to_equip();
    }

    fs::path dir_;
    std::unique_ptr<eng::Runtime> runtime_;
};

TEST_F(InventorySave, AFullInventoryAtTheLongestOptionStringsFitsTheSave) {
    fullest_state();
    fill_inventory();
    auto& db = database();
    EXPECT_EQ(x_inventory_add(10002, kLongestWeapon, 72), 0);  // the hard maximum

    SaveWriter w;
    // Builds the image in memory first, so that an overflow is reported with the writer's own
    // reason and the space left can be measured.
    build_save_image(w, 12345, save_magic(), save_chunk_writers());
    ASSERT_FALSE(w.failed()) << w.why();
    // The maximum is the most that fits: one more such row would not.
    const std::size_t row_bytes = 2 + 1 + kOptionStringMaxLength + 1;
    EXPECT_LT(kSaveImageSize - w.tell(), row_bytes) << w.tell();

    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto before = save_fixture::snapshot();
    // Wipes the state between saving and loading; without this the comparison would pass even if
    // the load did nothing.
    save_fixture::new_game_state();
    ASSERT_EQ(x_load("p0.dat"), kLoadOk);
    EXPECT_EQ(save_fixture::snapshot(), before);
    ASSERT_EQ(db.invencount, kInventoryMaxRows);
    EXPECT_EQ(database().inven_rows.back().inven_stats, kLongestArmour);
    EXPECT_EQ(database().inven_rows.back().inven_renew, 0);
    EXPECT_EQ(database().inven_rows.back().inven_refine_value, 9);
    EXPECT_EQ(database().shopcount, kShopFixedRows + 8);
}

TEST_F(InventorySave, ASaleBeforeSavingKeepsEveryCharactersItems) {
    save_fixture::new_game_state();
    for (int n = 0; n < 6; ++n)
        x_inventory_add(10000 + n, "1:" + std::to_string(n) + "|2:0|3:100", 1);
    auto& db = database();
    // The sale of row 1 moves 5 to 4 and 2 to 1 and leaves 0 alone. The items behind the numbers
    // must still be 10005, 10002 and 10000 after the load.
    db.equip_table = {{{5, -1, -1}, {2, -1, -1}, {0, -1, -1}}};
    // Character 1 becomes the current one, so the sale has to mend the live slots too and not only
    // the table.
    x_set_character(1);
    x_inventory_sell(1);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    save_fixture::new_game_state();
    ASSERT_EQ(x_load("p0.dat"), kLoadOk);
    const auto& loaded = database();
    const auto worn = [&](int c) {
        // Goes from table entry to row to item id, since the row numbers themselves change with
        // the sale. The entry must not be -1, which the cast would turn into a huge index.
        return loaded.inven_index(static_cast<std::size_t>(loaded.equip_table[c][0]));
    };
    EXPECT_EQ(worn(0), 10005);
    EXPECT_EQ(worn(1), 10002);
    EXPECT_EQ(worn(2), 10000);
    EXPECT_EQ(loaded.equip_index, loaded.equip_table[static_cast<std::size_t>(sv_get(sv_char))]);
}

// Counts the lines that contain the text. The expected 0 after the last start relies on the log
// beginning anew with each start.
int log_lines_with(std::string_view part) {
    const auto& lines = eng::log_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

// Each start reads the save the run before it left, as the player's next start does.
TEST(InventoryAtStart, ARowOfAnUnknownItemIsDroppedAndEveryoneKeepsWhatTheyWear) {
    test::GameRun game;
    game.start();
    // An edited or damaged file: rows 1 and 3 name items no table has.
    const std::vector<int> ids = {10001, 10012, 20002, 65535, 10005};
    // The levels 1 to 5 mark the rows, so the survivors can be recognised later as the first,
    // third and fifth.
    for (std::size_t n = 0; n < ids.size(); ++n)
        ASSERT_EQ(x_inventory_add(ids[n], "1:0|2:0", static_cast<int>(n) + 1), 1);
    // A value outside the inventory, to show that dropping rows leaves the rest of the save
    // readable.
    sv_set(sv_item + 3, 7);
    database().equip_table = {{{4, 2, -1}, {1, 2, -1}, {0, 3, -1}}};
    x_set_character(2);
    ASSERT_EQ(x_save(g2().FILE_SAVE[0]), kSaveOk);
    // Keeps the bytes as saved, to compare with the copy the next start sets aside.
    const auto original = game.run().fs.load("p0.dat");
    ASSERT_TRUE(original);

    game.start();
    // The file is kept as it was before a save can drop the rows.
    const auto kept = game.run().fs.load("p0.dat.unreadable-1");
    ASSERT_TRUE(kept) << "kept aside";
    EXPECT_TRUE(std::ranges::equal(kept->bytes(), original->bytes()));
    EXPECT_EQ(log_lines_with("cannot read back; the next save drops them, and the file is kept as "
                             "p0.dat.unreadable-1"),
              1);
    const auto& db = database();
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_index),
              (std::vector<int>{10001, 20002, 10005}));
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_level), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(sv_get(sv_item + 3), 7);
    // Without rows 1 and 3, old row 0 stays 0, 2 becomes 1 and 4 becomes 2, while entries that
    // pointed at a dropped row become -1. So {4, 2, -1} turns into {2, 1, -1} and {1, 2, -1} into
    // {-1, 1, -1}.
    const std::array<std::array<int, 3>, 3> worn = {{{2, 1, -1}, {-1, 1, -1}, {0, -1, -1}}};
    EXPECT_EQ(db.equip_table, worn);
    EXPECT_EQ(sv_get(sv_char), 2);
    EXPECT_EQ(db.equip_index, worn[2]);
    EXPECT_EQ(log_lines_with("holds item 10012, which does not exist"), 1);
    EXPECT_EQ(log_lines_with("holds item 65535, which does not exist"), 1);

    // Saved back without them: the next start reads the same and drops nothing.
    ASSERT_EQ(x_save(g2().FILE_SAVE[0]), kSaveOk);
    game.start();
    EXPECT_EQ(test::rows_field(database().inven_rows, &InvenRow::inven_index),
              (std::vector<int>{10001, 20002, 10005}));
    EXPECT_EQ(database().equip_table, worn);
    EXPECT_EQ(log_lines_with("which does not exist"), 0);
    // A save with nothing to drop must not be set aside again.
    EXPECT_FALSE(game.run().fs.exists("p0.dat.unreadable-2"));
}

}  // namespace
}  // namespace vm
