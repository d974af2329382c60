/*
 * Checks the shop window from its tabs and rows to the purchase. Tests replace the rolled stock
 * with a fixed one plus chosen equipment, so the row numbers are known, then enter the room and
 * tap the tabs and price buttons. Three kinds of number must be kept apart: the stock row in the
 * database, the position in the tab's list, and the row set that draws it on screen. A purchase
 * removes its stock row and moves the later ones up, so numbers taken before it no longer fit
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/shop_stock.h"
#include "game/screens/rand_scroll.h"
#include "game/screens/shop_popups.h"
#include "game/screens/shop_window.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/widgets/label.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/game_run.h"

namespace vm::screens_test {
namespace {

using Ids = std::vector<int>;

// The fixed stock's rows: the rune, the mana and the health potion, then the
// scroll rows.
constexpr int kFirstScrollRow = 3;

// Start the game first, then call stock(), then open_shop(): the stock lives in the running game's
// database, and the window lists what it finds there.
class Shop : public ScreensTest {
  protected:
    // The fixed stock alone, then equipment rows of these ids at these levels
    // (grade 0, one main option).
    void stock(const std::vector<std::pair<int, int>>& equipment = {}) {
        // Leaves 47 fixed rows, numbered 0 to 46, so the first equipment passed in becomes row 47,
        // the second 48 and so on.
        database().event_user(0);
        for (const auto& [id, level] : equipment) {
            // The option is chosen by id range as add_item() does: weapons below 20000, armour
            // below 30000, then pets.
            const std::string main = id < 20000 ? "3:100" : id < 30000 ? "4:100" : "44:100:1:1";
            // Weapons go to category 0 and all other equipment to category 1, which are also the
            // numbers of their tabs.
            x_shop_add(id, "1:0|2:0|" + main, level, id < 20000 ? 0 : 1, 0, 0);
        }
    }
    void open_shop() {
        enter_open(kRoomShop);
        frames(1);
    }
    m_shop_window& shop() { return *first<m_shop_window>(); }
    std::vector<int> listed() {
        const m_shop_window& w = shop();
        // Only the first entrycount elements belong to the current tab.
        return {w.entry.begin(), w.entry.begin() + w.entrycount};
    }
    // The index is the row set on screen; it equals the position in the list only while the list
    // is at its top.
    o_ui_label& label(const m_shop_window::RowSet& set, int i) {
        return widget<o_ui_label>(set[static_cast<std::size_t>(i)]);
    }
    o_ui_list_button& buy(int i) {
        return widget<o_ui_list_button>(shop().item_price[static_cast<std::size_t>(i)]);
    }
    bool shown(eng::InstId id) { return zui_on(zui_get(id)->__visible); }
    void tab(int k) { tap(shop().button_category[static_cast<std::size_t>(k)]); }
    std::vector<int> inventory_levels() {
        std::vector<int> out;
        for (const InvenRow& r : database().inven_rows) out.push_back(r.inven_level);
        return out;
    }
};

TEST_F(Shop, ItOpensOnTheWeaponTabAndEachTabListsItsRowsInStockOrder) {
    start(0, 5);
    stock({{10000, 4}, {20000, 5}, {10001, 6}});
    g2().shop_notice = 2;
    open_shop();
    EXPECT_EQ(g2().shop_notice, 0);
    EXPECT_EQ(shop().category, 0);
    // Row 48 is the armour between the two weapons, so the weapon tab skips it.
    EXPECT_EQ(listed(), (Ids{47, 49}));
    EXPECT_EQ(shop().selected, 0);
    EXPECT_TRUE(shown(shop().button_reload_list));
    const std::vector<Ids> tabs = {{47, 49}, {48}, {0, 1, 2}};
    // Starts with 1 because the window opens on tab 0; this way each tap really changes the tab.
    for (int k : {1, 2, 3, 0}) {
        tab(k);
        EXPECT_EQ(shop().category, k);
        if (k < 3) {
            EXPECT_EQ(listed(), tabs[static_cast<std::size_t>(k)]) << "tab " << k;
        } else {
            // The fixed stock has 47 rows, of which the first 3 are the rune and the potions,
            // leaving 44 for the scrolls.
            EXPECT_EQ(shop().entrycount, 44);
        }
        EXPECT_EQ(shown(shop().button_reload_list), k < 2) << "tab " << k;
    }
    // A stock rolled while the shop is open brings no badge once it is left.
    g2().shop_notice = 2;
    tap(shop().button_close);
    frames(40);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    EXPECT_EQ(g2().shop_notice, 0);
}

TEST_F(Shop, ChoosingTheTabAlreadyShownKeepsTheScrollAndTheSelection) {
    start();
    stock();
    open_shop();
    tab(3);
    // Values the window would not have after a rebuild, so a tab that reset its list would show up
    // in both checks.
    shop().scrolly = 200;
    shop().selected = 5;
    tab(3);
    EXPECT_EQ(shop().scrolly, 200);
    EXPECT_EQ(shop().selected, 5);
}

TEST_F(Shop, RowsShowTheirLevelTextsColoursWarningsAndPrices) {
    start(0, 1);
    stock({{10000, 1}, {10100, 1}, {10001, 9}});
    // The fixed scrolls fill positions 0 to 43 of their tab, so these two rows become positions 44
    // and 45.
    x_shop_add(103, "", 70, kShopScrolls, 0, 900);
    x_shop_add(107, "", 3, kShopScrolls, 0, 900);
    open_shop();
    frames(1);
    // The weapons: character 0 may not wear 10100 (light red class line and
    // the red strip); 10001 is above level 1 (the red strip alone).
    const struct {
        int set;
        const char* name;
        eng::Colour kind_colour;
        bool warned;
    } weapons[] = {
        {0, "Lv.1 ", eng::kWhite, false},
        {1, "Lv.1 ", eng::make_colour(255, 64, 64), true},
        {2, "Lv.9 ", eng::kWhite, true},
    };
    for (const auto& c : weapons) {
        SCOPED_TRACE(c.set);
        // rfind with position 0 tests for a prefix, so the item name after the level stays out of
        // the check.
        EXPECT_EQ(label(shop().item_label, c.set).caption.rfind(c.name, 0), 0u);
        EXPECT_EQ(label(shop().item_equip, c.set).caption_color, c.kind_colour);
        EXPECT_EQ(shown(shop().equip_possible_sprite[static_cast<std::size_t>(c.set)]), c.warned);
        // The button carries the stock row, not the item's id; the three weapons are rows 47 to
        // 49.
        EXPECT_EQ(buy(c.set).item_id, 47 + c.set);
        EXPECT_EQ(buy(c.set).caption,
                  std::to_string(database().shop_costvalue(static_cast<std::size_t>(47 + c.set))));
    }

    tab(2);
    frames(1);
    EXPECT_EQ(label(shop().item_label, 0).caption, "Enchant Rune") << "level 0: the name alone";
    EXPECT_EQ(label(shop().item_equip, 0).caption, "Equipable : Account Exclusive");
    EXPECT_EQ(label(shop().item_equip, 0).caption_color, eng::make_colour(255, 102, 0));
    EXPECT_EQ(buy(0).caption, "500");

    tab(3);
    frames(1);
    // Scroll rows: 100-103 spread 3 around the row's level, 106-108 one
    // around the character's, both within 1..72.
    const std::string weapon_scroll = label(shop().item_label, 0).caption;
    // The row's level is 5, and the spread of 3 gives 2 to 8.
    EXPECT_EQ(weapon_scroll.rfind("Lv.2~8 ", 0), 0u) << weapon_scroll;
    // A row is 58 high, so this scrolls past 42 rows and brings positions 44 and 45 into view.
    shop().scrolly = 58 * 42;
    frames(2);
    // Row sets are reused as the list scrolls, so a position has to be made relative to the first
    // one shown before it can index a label.
    const int first = scroll_first_shown(shop(), kItemListShape);
    auto set_of = [&](int position) { return position - first; };
    // 70 plus 3 would be 73 and is cut to 72, while the lower end stays 67.
    EXPECT_EQ(label(shop().item_label, set_of(44)).caption.rfind("Lv.67~72 ", 0), 0u);
    // The row's own level 3 plays no part here: character level 1 gives 0 to 2, and 0 is raised to
    // 1.
    EXPECT_EQ(label(shop().item_label, set_of(45)).caption.rfind("Lv.1~2 ", 0), 0u);

    // The separator before the armour scrolls (position 14): nothing on it,
    // and a tap on it leaves no selection strip.
    shop().scrolly = 58 * 12;
    // Selected by hand, so the check below proves that the strip stays hidden on the separator
    // even when it is the selection.
    shop().selected = 14;
    frames(2);
    const int sep = 14 - scroll_first_shown(shop(), kItemListShape);
    const auto s = static_cast<std::size_t>(sep);
    // Position 14 of the scroll tab is stock row 17, because 3 rows come before the scrolls.
    EXPECT_EQ(shop().at(14), 17);
    EXPECT_FALSE(shown(shop().item_sprite[s]));
    EXPECT_FALSE(shown(shop().item_grade_sprite[s]));
    EXPECT_EQ(label(shop().item_label, sep).caption, "");
    EXPECT_EQ(label(shop().item_equip, sep).caption, "");
    EXPECT_EQ(label(shop().item_description, sep).caption, "");
    EXPECT_FALSE(shown(shop().item_price[s]));
    // With -1 the button refers to no stock row.
    EXPECT_EQ(buy(sep).item_id, -1);
    EXPECT_FALSE(shown(shop().select_sprite));
}

TEST_F(Shop, BuyingTheThirdOfFiveWeaponRowsLeavesTheOthersBuyable) {
    start(0, 20);
    stock({{10000, 11}, {10000, 12}, {10000, 13}, {10000, 14}, {10000, 15}});
    sv_set(sv_gold, 100000);
    open_shop();
    ASSERT_EQ(listed(), (Ids{47, 48, 49, 50, 51}));
    // Read before the purchase, because afterwards row 49 holds the level 14 weapon and its price.
    const int price = database().shop_costvalue(49);
    const int before = saves();
    tap(shop().item_price[2]);
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 100000 - price);
    // The level identifies the item here, since the five weapons share one id.
    EXPECT_EQ(inventory_levels(), (Ids{13}));
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(listed(), (Ids{47, 48, 49, 50})) << "the rows after it moved up";
    EXPECT_EQ(count<sys_hud_num_cost>(), 1);
    EXPECT_EQ(first<sys_hud_num_cost>()->value, "-" + std::to_string(price));
    EXPECT_EQ(widget<o_ui_label>(shop().label_icount).caption, "Inventory : 1/20");

    // Each of the rows left still buys its own item.
    const struct { int set, level; } next[] = {{2, 14}, {2, 15}, {0, 11}};
    // After the first purchase the levels left are 11, 12, 14 and 15. Set 2 is then 14, after that
    // 15, and set 0 is 11, which leaves 12 alone in row 47.
    for (const auto& c : next) {
        // Gives the window a frame to draw the shortened list, so the tap meets the button of the
        // item now in that place.
        frames(1);
        tap(shop().item_price[static_cast<std::size_t>(c.set)]);
        answer(0);
        EXPECT_EQ(inventory_levels().back(), c.level) << "set " << c.set;
    }
    EXPECT_EQ(listed(), (Ids{47}));
    EXPECT_EQ(database().shop_level(47), 12);

    // No: nothing is bought.
    frames(1);
    tap(shop().item_price[0]);
    answer(1);
    // The four bought before, levels 13, 14, 15 and 11; the refused one adds nothing.
    EXPECT_EQ(database().invencount, 4);
}

TEST_F(Shop, AnItemTheCharacterMayNotWearAsksTwiceAndOneAboveItsLevelOnce) {
    const struct {
        const char* what;
        int id, level, questions;
    } cases[] = {
        {"character 1's weapon", 10100, 1, 2},
        {"a weapon above the level", 10000, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so the inventory is empty and the weapon is row 47 again.
        start(0, 1);
        stock({{c.id, c.level}});
        sv_set(sv_gold, 100000);
        open_shop();
        tap(shop().item_price[0]);
        for (int q = 1; q <= c.questions; ++q) {
            o_ui_popup_message* m = message();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(message_text(*m),
                      q == 1
                          ? "Do you want to buy " +
                                database().item_name(
                                    static_cast<std::size_t>(database().item_row(c.id))) +
                                " with " + std::to_string(database().shop_costvalue(47)) + "Gold?"
                          : "You do not meet the item's requirement. Still buy?");
            // Checked before each answer: the item may arrive only after the last question has
            // been agreed to.
            EXPECT_EQ(database().invencount, 0);
            answer(0);
        }
        EXPECT_EQ(message(), nullptr);
        EXPECT_EQ(database().invencount, 1);
    }
}

TEST_F(Shop, TooLittleGoldShowsTheShortfallNoticeAndTakesNothing) {
    start(0, 5);
    stock({{10000, 5}});
    const int price = database().shop_costvalue(47);
    // One gold short, the closest amount that must still be refused.
    sv_set(sv_gold, price - 1);
    open_shop();
    tap(shop().item_price[0]);
    o_ui_popup_message* notice = message();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(message_text(*notice), "Gold Needed");
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), price - 1);
    EXPECT_EQ(database().invencount, 0);
    EXPECT_EQ(listed(), (Ids{47}));
}

TEST_F(Shop, TheReloadAtLevelFourCostsSeventyAndBringsANewStockOfTheTab) {
    start(0, 4);
    // Nine equal rows make the stock 56 long, so the count below can tell a replaced stock from
    // one that was added to.
    stock({{10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4},
           {10000, 4}});
    sv_set(sv_gold, 100);
    open_shop();
    EXPECT_EQ(shop_reload_price(4), 70);
    tap(shop().button_reload_list);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->caption, "Item List Reload");
    EXPECT_EQ(message_text(*q), "Do you want to reload the item list using 70Gold?");
    const int before = saves();
    answer(0);
    // 100 less the price of 70 leaves 30, which is also too little for the second reload.
    EXPECT_EQ(sv_get(sv_gold), 30);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(shop().category, 0);
    Ids weapons;
    // The new stock is rolled, so the expected list is collected from the database and not written
    // out.
    for (int row = 0; row < database().shopcount; ++row)
        if (database().shop_category(static_cast<std::size_t>(row)) == 0) weapons.push_back(row);
    EXPECT_EQ(listed(), weapons) << "the new stock's weapons, the old ones gone";
    // Had the nine old weapons stayed, the count would be at least 56.
    EXPECT_LT(database().shopcount, 47 + 9);

    // Too poor now: the shortfall notice.
    tap(shop().button_reload_list);
    o_ui_popup_message* notice = message();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->caption, "Re-confirm");
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 30);
}

TEST_F(Shop, AYesToTheReloadAfterTheGoldFellDoesNothing) {
    start(0, 4);
    stock({{10000, 4}});
    sv_set(sv_gold, 70);
    open_shop();
    tap(shop().button_reload_list);
    ASSERT_NE(message(), nullptr);
    // One below the price, and only after the question was shown, so the window must look at the
    // gold again on Yes.
    sv_set(sv_gold, 69);
    const int before = saves();
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 69);
    EXPECT_EQ(saves(), before);
    // Still the 47 fixed rows and the one weapon, so no new stock was rolled.
    EXPECT_EQ(database().shopcount, 48);
}

TEST_F(Shop, AFullInventoryRefusesAScrollButSellsAPotion) {
    start();
    stock();
    sv_set(sv_gold, 100000);
    // Twenty items fill the inventory's starting size of 20.
    for (int i = 0; i < 20; ++i) add_item(10000);
    open_shop();
    tab(3);
    frames(1);
    tap(shop().item_price[0]);
    o_ui_popup_message* m = message();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->caption, "Over Items");
    EXPECT_EQ(message_text(*m), "Your inventory is full. #Please check your inventory.");
    answer(0);
    // The scroll's popup must not appear either, since it would only lead to an item with no place
    // to go.
    EXPECT_EQ(count<m_lobby_shop_randscroll>(), 0);
    EXPECT_EQ(sv_get(sv_gold), 100000);

    tab(2);
    frames(1);
    // Makes sure that the third row of this tab really is the health potion before its button is
    // tapped.
    ASSERT_EQ(shop().at(2), 2);
    tap(shop().item_price[2]);
    frames(12);
    auto* potion = first<m_shop_popup_potion>();
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->index, 1);
    tap(potion->button_purchase);
    answer(0);
    // Potions are counted in the value store and take no inventory row, which is why a full
    // inventory does not refuse them.
    EXPECT_EQ(sv_get(sv_potion), 1);
}

TEST_F(Shop, TheExtensionButtonIsDisabledAtForty) {
    start();
    stock();
    sv_set(sv_inven_size, 40);
    open_shop();
    EXPECT_EQ(zui_get(shop().button_inven_extend)->__enabled, 0);
    EXPECT_EQ(widget<o_ui_label>(shop().label_icount).caption, "Inventory : 0/40");
}

}  // namespace
}  // namespace vm::screens_test
