/*
 * Plays the inventory window as a player would: the fixture's cases put items into the database,
 * open the window, then tap or drag and let frames pass so the input takes effect. Results are
 * read back from the window's widgets, from the shared database rows and equip tables, and from
 * the stored values with the number of saves. Items are named by slot number, while row widgets go
 * by position in the list, which starts newest first, so the two must not be mixed up. The final
 * test feeds an input script for a whole visit and checks what a second start loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/inventory_extend.h"
#include "game/items/option_summary.h"
#include "game/screens/inven_window.h"
#include "game/screens/scroll_list.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/widgets/label.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/game_run.h"

namespace vm::screens_test {
namespace {

using Ids = std::vector<int>;

class Inventory : public ScreensTest {
  protected:
    // Here i is a position in the list, not an inventory slot: when slots 4 and 0 are listed,
    // position 0 is the item in slot 4.
    o_ui_label& label(const m_inven_window::RowSet& set, int i) {
        return widget<o_ui_label>(set[static_cast<std::size_t>(i)]);
    }
    o_ui_list_button& button(const m_inven_window::RowSet& set, int i) {
        return widget<o_ui_list_button>(set[static_cast<std::size_t>(i)]);
    }
    // The result of zui_get is dereferenced at once, so the id must be that of a widget that still
    // exists.
    bool shown(eng::InstId id) { return zui_on(zui_get(id)->__visible); }
    // Presses on the list at y, moves the finger to the other ys one frame
    // each, and lifts it.
    void drag(eng::Real y, const std::vector<eng::Real>& moves) {
        // The press gets a frame of its own, so the window sees it before the finger moves. With
        // no moves this is a plain tap. The frame after the lift already coasts, so one coasting
        // step has been made when this returns.
        run().input.touch_down(0, 300, y);
        frames(1);
        for (eng::Real to : moves) {
            run().input.touch_move(0, 300, to);
            frames(1);
        }
        run().input.touch_up(0);
        frames(1);
    }
};

TEST(InventorySellPrice, TwoPercentRoundedHalfUpAndAtLeastTen) {
    const struct {
        // Two percent of 525 is 10.5 and of 575 is 11.5, and both halves go up; 549 gives 10.98,
        // so 11. For 400 the result is 8 and for 0 it is 0, and both are raised to 10.
        int value, price;
    } cases[] = {{400, 10}, {525, 11}, {2000, 40}, {0, 10}, {549, 11}, {575, 12}};
    for (const auto& c : cases) EXPECT_EQ(inven_sell_price(c.value), c.price) << c.value;
}

TEST_F(Inventory, EachTabListsItsKindNewestFirstWithoutOtherCharactersWornItems) {
    start(0, 5);
    add_item(10000);                      // 0
    const int theirs = add_item(10100);   // 1, worn by character 1
    add_item(20000);                      // 2
    add_item(30000);                      // 3
    const int foreign = add_item(10100);  // 4, character 1's kind, not worn
    // Slot 1 becomes character 1's worn weapon before the window opens. Slot 4 holds the same kind
    // of item but is worn by nobody, so it stays listed and shows that wearing, not kind, hides an
    // item.
    database().equip_table[1][0] = theirs;
    open_inventory();
    EXPECT_EQ(listed(), (Ids{foreign, 0}));
    // Counted all the same, worn by another or not.
    EXPECT_EQ(widget<o_ui_label>(inven().label_icount).caption, "Inventory : 5/20");
    // Character 0 may not wear character 1's weapon: light red class line,
    // red strip, no Equip.
    EXPECT_EQ(label(inven().item_equip, 0).caption_color, eng::make_colour(255, 64, 64));
    EXPECT_TRUE(shown(inven().equip_possible_sprite[0]));
    EXPECT_EQ(button(inven().item_equipin, 0).__enabled, 0);
    EXPECT_EQ(label(inven().item_equip, 1).caption_color, eng::kWhite);
    EXPECT_EQ(button(inven().item_equipin, 1).__enabled, 1);

    // The last tab lists consumable ids instead of slots, and they stay listed with none held.
    const std::vector<Ids> tabs = {{foreign, 0}, {2}, {3}, {10001, 10002, 10050}};
    // The window opens on tab 0, so going 1, 2, 3, 0 makes each tap a real change of tab and
    // checks tab 0 again on return.
    for (int k : {1, 2, 3, 0}) {
        tap(inven().button_category[static_cast<std::size_t>(k)]);
        EXPECT_EQ(inven().category, k);
        EXPECT_EQ(listed(), tabs[static_cast<std::size_t>(k)]) << "tab " << k;
        if (k != 3) continue;
        frames(1);
        EXPECT_EQ(label(inven().item_label, 0).caption, "Health Potion x0");
        EXPECT_EQ(label(inven().item_label, 1).caption, "Mana Potion x0");
        EXPECT_EQ(label(inven().item_label, 2).caption, "Enchant Rune x0");
        EXPECT_EQ(label(inven().item_equip, 2).caption, "Equipable : Account Exclusive");
        EXPECT_FALSE(shown(inven().button_sort_new));
        EXPECT_FALSE(shown(inven().item_price[0]));
    }
}

TEST_F(Inventory, NewMarkersOfACategoryGoWhenItIsLeftAndWhenTheWindowCloses) {
    start();
    for (int id : {10000, 10100, 20000}) {
        add_item(id);
        // The row just added is the last one, so back() marks the right item.
        database().inven_rows.back().inven_renew = 1;
    }
    database().equip_table[1][0] = 1;  // character 1's: not shown, still cleared
    open_inventory();
    EXPECT_TRUE(shown(inven().new_category[0]));
    EXPECT_TRUE(shown(inven().new_category[1]));
    tap(inven().button_category[1]);
    // A reference, so the checks after closing read the live rows. Leaving tab 0 clears slots 0
    // and 1, the hidden one included; slot 2 belongs to the tab just entered and keeps its marker
    // until the window closes.
    const auto& rows = database().inven_rows;
    EXPECT_EQ(rows[0].inven_renew, 0);
    EXPECT_EQ(rows[1].inven_renew, 0);
    EXPECT_EQ(rows[2].inven_renew, 1);
    EXPECT_FALSE(shown(inven().new_category[0]));
    tap(inven().button_close);
    frames(40);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    EXPECT_EQ(rows[2].inven_renew, 0);
}

TEST_F(Inventory, AShortReleaseTapsARowAndALongerMoveDragsAndCoasts) {
    start();
    for (int i = 0; i < 12; ++i) add_item(10000);
    open_inventory();
    const eng::Real top = list_top();
    // Row 1's band: 58 px from 6 px above the list's top.
    const eng::Real row1 = top + 58 + 20;
    // A move of 3 px stays under the 4 px that start a drag, so the release counts as a tap. Row
    // 1's band runs from top + 52 to top + 110, and the press is at top + 78.
    drag(row1, {row1 - 3});
    EXPECT_EQ(inven().selected, 1);
    EXPECT_EQ(inven().scrolly, 0);

    // 4 px start the drag without moving; the next move takes the list the
    // whole way from the press (34 px) at 0.9 of that speed; the release
    // frame coasts once, losing a twelfth.
    drag(row1 + 58, {row1 + 58 - 4, row1 + 58 - 34});
    EXPECT_EQ(inven().selected, 1) << "a drag selects nothing";
    // The drag leaves the list at 34 with speed 0.9 * 34 = 30.6. The release frame adds that
    // speed, giving 64.6, and then cuts it by 2.55 to 28.05. The position moves before the speed
    // drops, so the next frame ends at 92.65.
    EXPECT_DOUBLE_EQ(inven().scrolly, 34 + 30.6);
    EXPECT_DOUBLE_EQ(inven().scrollspeed, 30.6 - 30.6 / 12);
    const eng::Real speed = inven().scrollspeed;
    frames(1);
    EXPECT_DOUBLE_EQ(inven().scrolly, 34 + 30.6 + speed);
    EXPECT_DOUBLE_EQ(inven().scrollspeed, speed - speed / 12);

    // A flick far past the end stops at the range's end, without a bounce.
    drag(top + 240, {top + 236, top + 100, top - 100});
    frames(120);
    // Twelve rows give 696 + 6 - 248 = 454 as the furthest scroll. The same sum for four rows is
    // -10, which fits the next test, where they do not scroll at all.
    EXPECT_DOUBLE_EQ(inven().scrolly, 58 * 12 + 6 - 248);
    drag(top + 20, {top + 24, top + 200, top + 400});
    frames(120);
    EXPECT_DOUBLE_EQ(inven().scrolly, 0);
}

TEST_F(Inventory, FourRowsNeverScrollAndATapBelowThemSelectsNothing) {
    start();
    for (int i = 0; i < 4; ++i) add_item(10000);
    open_inventory();
    const eng::Real top = list_top();
    drag(top + 200, {top + 196, top + 100, top + 20});
    frames(30);
    EXPECT_EQ(inven().scrolly, 0);
    // Row 3's band ends at top + 226, so this tap falls where a fifth row would be. There is no
    // such entry, and the selection stays at 0.
    drag(top + 240, {top + 240});
    EXPECT_EQ(inven().selected, 0);
    drag(top + 3 * 58 + 20, {});
    EXPECT_EQ(inven().selected, 3);
}

TEST_F(Inventory, TheStatWindowsArmourButtonOpensOnTheWornArmourNearTheMiddle) {
    start();
    for (int i = 0; i < 10; ++i) add_item(20000);
    database().equip_index[1] = 2;
    x_equip_to_table();
    // Asks for the armour tab ahead of the opening. The window takes the value over into its own
    // category and sets the global back to 0, so a later opening does not inherit the request.
    g2().inven_category = 1;
    open_inventory();
    EXPECT_EQ(g2().inven_category, 0) << "read once";
    EXPECT_EQ(inven().category, 1);
    // Slot 2 is position 7 of the ten, newest first.
    EXPECT_EQ(inven().selected, 7);
    // Row 7 starts at 406, and 108 less gives 298. That is inside the range for ten rows, 580 + 6
    // - 248 = 338, so no limit changes it.
    EXPECT_DOUBLE_EQ(inven().scrolly, 58 * 7 - 108);
    frames(1);
    EXPECT_TRUE(shown(inven().equip_sprite));
    EXPECT_TRUE(shown(inven().select_sprite));
    // The marker follows the scroll: 32 + 406 - 298 = 140.
    EXPECT_DOUBLE_EQ(zui_get(inven().select_sprite)->__y, 32 + 58 * 7 - (58 * 7 - 108));
}

TEST_F(Inventory, ARowShowsItsNameGradeAndButtonsAndTheWornOneUnequips) {
    start(0, 10);
    // After the id come level, refine value and grade, as the caption and colour checks below
    // show. Level 10 equals the character's level and may be worn; level 11 may not.
    const int low = add_item(10000, 10, 3, 2);
    const int high = add_item(10001, 11, 9);
    database().inven_rows[static_cast<std::size_t>(low)].inven_costvalue = 525;
    open_inventory();
    ASSERT_EQ(listed(), (Ids{high, low}));
    EXPECT_EQ(label(inven().item_label, 1).caption, "Lv.10 Iron Sword +3");
    EXPECT_EQ(label(inven().item_label, 1).caption_color, re_get_grade_color(2));
    EXPECT_EQ(button(inven().item_price, 1).caption, "11");
    EXPECT_EQ(button(inven().item_price, 1).sprite, kSpritePanelHighlight);
    // Above the character's level: red strip, no Equip; at 9 no Enchant.
    EXPECT_TRUE(shown(inven().equip_possible_sprite[0]));
    EXPECT_EQ(button(inven().item_equipin, 0).__enabled, 0);
    EXPECT_EQ(button(inven().item_gradeup, 0).__enabled, 0);
    EXPECT_EQ(button(inven().item_gradeup, 0).sprite, kSpritePanelDisabled);

    tap(inven().item_equipin[1]);
    frames(1);
    EXPECT_EQ(database().equip_index[0], low);
    EXPECT_EQ(database().equip_table[0][0], low);
    // The equip tables change at once, but the save waits: this mark notes that there is something
    // to write.
    EXPECT_EQ(inven().changed, 1);
    EXPECT_EQ(button(inven().item_equipin, 1).caption, "Unequip");
    EXPECT_EQ(button(inven().item_equipin, 1).sprite, kSpritePanelDisabled);
    EXPECT_EQ(button(inven().item_price, 1).__enabled, 0) << "the worn item is not for sale";
    EXPECT_TRUE(shown(inven().item_equip_tag[1]));
    // The same button now takes the weapon off again. Both tables must go back to -1, which stands
    // for nothing worn.
    tap(inven().item_equipin[1]);
    EXPECT_EQ(database().equip_index[0], -1);
    EXPECT_EQ(database().equip_table[0][0], -1);
}

TEST_F(Inventory, ASaleShiftsTheListedSlotsPaysCappedGoldAndSaves) {
    start();
    for (int i = 0; i < 4; ++i) add_item(10000);
    add_item(20000);  // slot 4, another tab
    // Slot 1 is at position 2 of the list 3, 2, 1, 0, and its value of 2000 makes the price 40.
    database().inven_rows[1].inven_costvalue = 2000;
    sv_set(sv_gold, kGoldCap - 15);
    open_inventory();
    ASSERT_EQ(listed(), (Ids{3, 2, 1, 0}));
    const int before = saves();
    tap(inven().item_price[2]);
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), kGoldCap);
    // Selling slot 1 moves slots 2, 3 and 4 down by one, so the old weapons 3, 2, 0 are now 2, 1,
    // 0. A list that kept its old numbers would point at the armour, now in slot 3.
    EXPECT_EQ(listed(), (Ids{2, 1, 0})) << "the same items under their new slots";
    EXPECT_EQ(database().invencount, 4);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(widget<o_ui_label>(inven().label_icount).caption, "Inventory : 4/20");
    EXPECT_EQ(count<sys_hud_num_cost>(), 1);
    // The notice shows the full price, though only 15 gold fit under the cap.
    EXPECT_EQ(first<sys_hud_num_cost>()->value, "+40");

    // No: nothing is sold.
    tap(inven().item_price[0]);
    answer(1);
    EXPECT_EQ(database().invencount, 4);
}

TEST_F(Inventory, EquippingIsSavedOnceAtTheEndOrAtTheNextSale) {
    const struct {
        const char* what;
        bool equip, sell;
        int saves_in_window, saves_at_close;
    } cases[] = {
        {"nothing changed", false, false, 0, 0},
        {"equip then close", true, false, 0, 1},
        {"equip then sell", true, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        add_item(10000);
        add_item(10000);
        open_inventory();
        // Counted after the opening, so saves made by the setup or by an earlier case do not
        // matter.
        const int before = saves();
        if (c.equip) tap(inven().item_equipin[0]);
        if (c.sell) {
            // Position 1 is sold because position 0 is now worn, and a worn item's price button is
            // disabled.
            tap(inven().item_price[1]);
            answer(0);
        }
        EXPECT_EQ(saves(), before + c.saves_in_window);
        tap(inven().button_close);
        frames(40);
        EXPECT_EQ(run().rooms.current(), kRoomLobby);
        EXPECT_EQ(saves(), before + c.saves_in_window + c.saves_at_close);
    }
}

TEST_F(Inventory, TheExtensionAsksTakesGoldAddsFiveAndStopsAtForty) {
    start();
    sv_set(sv_gold, 2600);
    open_inventory();
    tap(inven().button_inven_extend);
    answer(0);
    // The extension from 20 to 25 took 2500 of the 2600 gold.
    EXPECT_EQ(sv_get(sv_gold), 100);
    EXPECT_EQ(sv_get(sv_inven_size), 25);
    EXPECT_EQ(widget<o_ui_label>(inven().label_icount).caption, "Inventory : 0/25");
    // Too poor for the next: the shortfall notice, nothing taken.
    tap(inven().button_inven_extend);
    answer(0);
    o_ui_popup_message* notice = message();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->caption, "Re-confirm");
    answer(0);
    EXPECT_EQ(sv_get(sv_inven_size), 25);
    // The size is written directly, without a purchase, so the button has to be refreshed by hand
    // before its state is checked.
    sv_set(sv_inven_size, 40);
    if (auto* b = run().world.get<o_ui_button>(inven().button_inven_extend))
        x_inven_button_refresh(*b);
    EXPECT_EQ(zui_get(inven().button_inven_extend)->__enabled, 0);
}

TEST_F(Inventory, TheSortButtonsOrderByNewOrByLevelAndTheCurrentOneIsDisabled) {
    start(0, 30);
    // Slots 0, 1 and 2 get levels 5, 20 and 12. Newest first is 2, 1, 0 and highest level first is
    // 1, 2, 0, so the two orders cannot be confused.
    add_item(10000, 5);
    add_item(10000, 20);
    add_item(10000, 12);
    open_inventory();
    EXPECT_EQ(listed(), (Ids{2, 1, 0}));
    EXPECT_EQ(zui_get(inven().button_sort_new)->__enabled, 0);
    tap(inven().button_sort_lv);
    EXPECT_EQ(listed(), (Ids{1, 2, 0}));
    EXPECT_EQ(inven().sort_type, 1);
    EXPECT_EQ(zui_get(inven().button_sort_lv)->__enabled, 0);
    EXPECT_EQ(zui_get(inven().button_sort_new)->__enabled, 1);
    tap(inven().button_sort_new);
    EXPECT_EQ(listed(), (Ids{2, 1, 0}));
}

TEST_F(Inventory, ALongOptionLineRunsAsAMarqueeThatLoops) {
    start();
    add_item(10000);
    // This reference points into the row itself, so no item may be added while it is in use: the
    // vector could move its rows.
    std::string& line = database().inven_rows[0].inven_stats_string;
    line.clear();
    for (int i = 0; i < 12; ++i) line += "Critical Chance +10%#";
    open_inventory();
    frames(1);
    const m_inven_window& w = inven();
    ASSERT_EQ(w.subrenderer, w.item_description[0]);
    EXPECT_GT(w.subwidth, 482);
    const eng::Real x0 = w.subx;
    frames(10);
    EXPECT_DOUBLE_EQ(w.subx, x0 - 10);
    // The text moves 1 px a frame. Without looping, this many frames would carry it a further
    // subwidth + 80 to the left, out of the range checked below.
    frames(static_cast<int>(w.subwidth) + 80);
    EXPECT_GT(w.subx, -(w.subwidth + 80));
    EXPECT_LE(w.subx, 0);
}

// A player's visit by input alone: equip, runes bought through the refine
// popup's "+", an enchant, a sale, and back to the map; then a second start
// reads it all from the save.
TEST(InventoryRoad, EquipBuyRunesEnchantAndSellAreInTheSaveOfTheNextStart) {
    test::GameRunOptions o;
    o.os.display = o.os.window = {800, 480};
    test::GameRun game(o);
    game.boot_to(kRoomLobby, 0);
    g2().game_tutorial = 0xFF;
    sv_set(sv_gold, 5000);
    sv_set(sv_char_block(0) + cb_level, 5);
    add_item(10000);
    add_item(10000);
    // Taken before the visit, because the sale removes this row and the remaining weapon moves
    // into slot 0.
    const int price = inven_sell_price(database().inven_rows[0].inven_costvalue);
    game.frames(30);
    const std::string script = input_script("inventory_road.input");
    ASSERT_FALSE(script.empty());
    game.feed(script);
    game.frames(640);
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);

    // From here on the values come from the save, not from the visit's memory.
    game.start();
    const __database& db = database();
    ASSERT_EQ(db.invencount, 1);
    EXPECT_EQ(db.equip_table[0][0], 0) << "the worn weapon moved down to slot 0";
    EXPECT_EQ(db.inven_rows[0].inven_refine_value, 1);
    EXPECT_EQ(sv_get(sv_item), 0);
    // The visit as a whole costs 500 gold and brings in the price of the one weapon sold.
    EXPECT_EQ(sv_get(sv_gold), 5000 - 500 + price);
}

}  // namespace
}  // namespace vm::screens_test
