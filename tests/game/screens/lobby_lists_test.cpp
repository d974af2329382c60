/*
 * Checks the id lists behind the lobby's popups, together with the ranking and mailbox lists. A
 * list keeps its ids in entry and its length in entrycount, and the add, remove and sort functions
 * work on that pair. Sorting takes two script numbers, one choosing the compare function and one
 * the swap function; the compare functions get positions and look up the ids there in the
 * inventory rows or the skill table. Those tables are shared, so the fixtures set them up before
 * each test that sorts by them.
 */
#include "game/screens/lobby_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/global2.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/text/languages.h"

namespace vm {
namespace {

using Ids = std::vector<int>;

LobbyList filled(const Ids& ids) {
    LobbyList list;
    for (int id : ids) x_ui_popup_inven_add(list, id);
    return list;
}

// Stops at entrycount, because entry can still hold old ids beyond it.
Ids shown(const LobbyList& list) {
    return Ids(list.entry.begin(), list.entry.begin() + list.entrycount);
}

TEST(LobbyLists, AppendsWriteAtTheCountOverLeftovers) {
    LobbyList list = filled({7, 8, 9});
    // Empties the list by its count alone; 7, 8 and 9 stay in entry. The next three adds overwrite
    // them, and the fourth goes past the old contents.
    list.entrycount = 0;
    x_ui_popup_shop_add(list, 4);
    x_ui_popup_skill_add(list, 5);
    x_ui_popup_invite_add(list, 6);
    EXPECT_EQ(shown(list), (Ids{4, 5, 6}));
    x_ui_popup_skill_add(list, 1);
    EXPECT_EQ(shown(list), (Ids{4, 5, 6, 1}));
}

TEST(LobbyLists, RemovingAPositionMovesTheLaterIdsDown) {
    LobbyList list = filled({10, 11, 12, 13});
    x_ui_popup_inven_remove(list, 1);
    EXPECT_EQ(shown(list), (Ids{10, 12, 13}));
    x_ui_popup_inven_remove(list, 2);  // the last only lowers the count
    EXPECT_EQ(shown(list), (Ids{10, 12}));
    // With two ids left, position 2 is past the end. It is ignored, as is -1, and at() answers -1
    // there.
    x_ui_popup_inven_remove(list, 2);
    x_ui_popup_inven_remove(list, -1);
    EXPECT_EQ(shown(list), (Ids{10, 12}));
    EXPECT_EQ(list.at(2), -1);
}

TEST(LobbyLists, SortScriptsByTheirNumbers) {
    EXPECT_EQ(lobby_list_compare(262), &x_ui_popup_skill_compare_lv);
    EXPECT_EQ(lobby_list_compare(263), &x_ui_popup_skill_compare_cost);
    EXPECT_EQ(lobby_list_compare(268), &x_ui_popup_inven_compare_lv);
    EXPECT_EQ(lobby_list_compare(269), &x_ui_popup_inven_compare_new);
    EXPECT_EQ(lobby_list_swap(266), &x_ui_popup_skill_swap);
    EXPECT_EQ(lobby_list_swap(267), &x_ui_popup_inven_swap);
    // Compare and swap numbers are looked up separately: 266 is a swap script, so asking for it as
    // a compare gives null.
    EXPECT_EQ(lobby_list_compare(266), nullptr);
    EXPECT_EQ(lobby_list_swap(262), nullptr);
    LobbyList list = filled({1, 3, 2});
    // Number 264 gives no usable compare here, so the sort returns 0 and leaves the order alone,
    // although 267 is a valid swap.
    EXPECT_EQ(x_ui_list_sort(list, 264, 267), 0);
    EXPECT_EQ(shown(list), (Ids{1, 3, 2}));
}

TEST(LobbyLists, EmptyAndSingleListsAreLeftAsTheyAre) {
    LobbyList empty;
    // Having nothing to sort is still a success: both scripts are found, so the result is 1.
    EXPECT_EQ(x_ui_list_sort(empty, 269, 267), 1);
    EXPECT_EQ(empty.entrycount, 0);
    LobbyList one = filled({5});
    x_ui_list_sort(one, 269, 267);
    EXPECT_EQ(shown(one), (Ids{5}));
}

TEST(LobbyLists, NewSortPutsTheHighestSlotFirst) {
    LobbyList newest_first = filled({6, 5, 3, 2, 0});
    x_ui_list_sort(newest_first, 269, 267);
    EXPECT_EQ(shown(newest_first), (Ids{6, 5, 3, 2, 0}));
    LobbyList mixed = filled({2, 0, 6, 3, 5});
    x_ui_list_sort(mixed, 269, 267);
    EXPECT_EQ(shown(mixed), (Ids{6, 5, 3, 2, 0}));
}

// Inventory rows by level, grade, refine level and option count.
class InventoryLv : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        __database& db = database();
        // The count is kept apart from the vector, so both have to be reset.
        db.invencount = 0;
        db.inven_rows.clear();
    }
    // Adds a row and raises the count with it, since the two must agree. The new row's slot is the
    // count before the call.
    static void row(int level, int grade, int refine, int options) {
        __database& db = database();
        InvenRow r;
        r.inven_level = level;
        r.inven_grade_type = grade;
        r.inven_refine_value = refine;
        r.inven_option_count = options;
        db.inven_rows.push_back(r);
        ++db.invencount;
    }
};

TEST_F(InventoryLv, KeysOrderLevelThenGradeThenRefineThenOptions) {
    row(30, 2, 3, 2);  // slot 0
    row(30, 2, 3, 4);  // slot 1
    row(31, 0, 0, 0);  // slot 2
    row(30, 3, 0, 0);  // slot 3
    row(30, 2, 4, 0);  // slot 4
    // Level counts 100000, grade 1000, refine 10 and options 1: 3000000 + 2000 + 30 + 4. Slots 2,
    // 3 and 4 come to 3100000, 3003000 and 3002040, which gives the order below.
    EXPECT_EQ(inven_lv_key(1), 3002034);
    EXPECT_EQ(inven_lv_key(0), 3002032);
    EXPECT_EQ(inven_lv_key(10001), 0);  // a consumable pseudo-row is no inventory row
    EXPECT_EQ(inven_lv_key(-1), 0);
    LobbyList list = filled({0, 1, 2, 3, 4});
    x_ui_list_sort(list, 268, 267);
    EXPECT_EQ(shown(list), (Ids{2, 3, 4, 1, 0}));
}

TEST_F(InventoryLv, EqualKeysEndInTheQuicksortsOrderNotTheFillOrder) {
    for (int k = 0; k < 3; ++k) row(12, 1, 0, 2);
    LobbyList list = filled({0, 1, 2});
    x_ui_list_sort(list, 268, 267);
    // The pivot at the front is swapped to the back, then the front pair turns.
    EXPECT_EQ(shown(list), (Ids{1, 2, 0}));
}

class SkillLists : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        re_db_skill_init();
    }
};

TEST_F(SkillLists, CompareScriptsReadTheSkillTable) {
    LobbyList list;
    for (int id : {12, 10, 51, 6, 2}) x_ui_popup_skill_add(list, id);
    // learn levels 6, 1, 1, 1, 1; prices 600, 100, 625, 800, 80; kinds 2, 2, 0, 1, 1
    EXPECT_EQ(x_ui_popup_skill_compare_lv(list, 0, 1), 5);
    EXPECT_EQ(x_ui_popup_skill_compare_lv(list, 1, 2), 0);
    EXPECT_EQ(x_ui_popup_skill_compare_cost(list, 3, 4), 720);
    // This one subtracts the other way round, second id minus first: 10 - 12.
    EXPECT_EQ(x_ui_popup_skill_compare_id(list, 0, 1), -2);
    // Higher learn level and lower kind compares greater than 0; a pair that
    // differs the same way in both does not.
    LobbyList typed;
    for (int id : {52, 6, 12, 51}) x_ui_popup_skill_add(typed, id);  // (10, 0) (1, 1) (6, 2) (1, 0)
    EXPECT_EQ(x_ui_popup_skill_compare_type(typed, 0, 1), 1);
    EXPECT_EQ(x_ui_popup_skill_compare_type(typed, 1, 0), -1);
    EXPECT_EQ(x_ui_popup_skill_compare_type(typed, 2, 1), 0);
    // Equal learn levels leave the decision to the kind: 0 is below 1, so the result is 1.
    EXPECT_EQ(x_ui_popup_skill_compare_type(typed, 3, 1), 1);

    x_ui_list_sort(list, 263, 266);
    // Cheapest first: 80, 100, 600, 625, 800.
    EXPECT_EQ(shown(list), (Ids{2, 10, 12, 51, 6}));
}

TEST(LobbyLists, LevelCaptionShowsABonusOnlyAboveZero) {
    EXPECT_EQ(x_ui_popup_skill_level_string(10, 3, 0), loc().LANG_LV + "3");
    EXPECT_EQ(x_ui_popup_skill_level_string(10, 3, 2), loc().LANG_LV + "3+2");
    // A bonus of -1 is left out just like 0, while a level of 0 is still written.
    EXPECT_EQ(x_ui_popup_skill_level_string(10, 0, -1), loc().LANG_LV + "0");
    EXPECT_EQ(loc().LANG_LV, "Lv.");
}

TEST(LobbyLists, RankingPutsRankedRecordsInAscendingRankAndUnrankedLast) {
    RankingList ranks;
    x_ui_main_home_add(ranks, 0, 3, 10);
    x_ui_main_home_add(ranks, 1, 0, 20);
    x_ui_main_home_add(ranks, 2, 1, 30);
    x_ui_main_home_add(ranks, 3, 2, 40);
    // Rank 0 means unranked and goes last whatever the other rank is. Two ranked records compare
    // by difference, 3 - 1 = 2 below.
    EXPECT_EQ(x_ui_main_home_compare(ranks, 0, 1), -1);
    EXPECT_EQ(x_ui_main_home_compare(ranks, 1, 0), 1);
    EXPECT_EQ(x_ui_main_home_compare(ranks, 0, 2), 2);
    // A swap has to move index, rank and score together, or a record would end up with another's
    // rank.
    x_ui_main_home_swap(ranks, 0, 1);
    EXPECT_EQ(ranks.rindex, (Ids{1, 0, 2, 3}));
    EXPECT_EQ(ranks.rrank, (Ids{0, 3, 1, 2}));
    EXPECT_EQ(ranks.rscore, (std::vector<eng::Real>{20, 10, 30, 40}));
    // Position 9 does not exist, and comparing with it counts as equal.
    EXPECT_EQ(x_ui_main_home_compare(ranks, 0, 9), 0);

    MailboxList mail;
    x_ui_mailbox_add(mail, 5, "hello", 1, 30001);
    x_ui_mailbox_add(mail, 6, "again", 2, 7);
    EXPECT_EQ(mail.entrycount, 2);
    EXPECT_EQ(mail.mcaption[1], "again");
    EXPECT_EQ(mail.mitem, (Ids{30001, 7}));
}

}  // namespace
}  // namespace vm
