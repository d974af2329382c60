/*
 * Drives the character room's stat window with taps and counted frames, and checks the widgets'
 * text, sprites and state against the numbers in the value store. StatWindow starts a character
 * and writes its block, then opens the room; SpecialStats and Preview build on it for character
 * 2's upgrade popups and for the drawn figure. Block values and worn items go in after start_with
 * and before open_stats, so that the window opens on them. Placed points stay in the window's
 * bpoint and bpoints until the confirm question is answered with 0, which is why many checks
 * compare the window with the store. The closing test boots a run of its own and plays a stored
 * input script instead of tapping widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/effects/trail_rune.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/progression.h"
#include "game/screens/inven_window.h"
#include "game/screens/stat_char.h"
#include "game/screens/stat_window.h"
#include "game/stage/carry_over.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/game_run.h"

namespace vm::screens_test {
namespace {

// Index of a stat in button_stats and bpoint, and also its distance from cb_str in the character's
// block, so the order has to match the store's layout.
constexpr int kStr = 0, kVit = 1, kDex = 2;
// Positions in the status list's parallel arrays name, value, valueadd and postfix. Inserting a
// row above one of these shifts the numbers.
constexpr int kRowDamage = 6, kRowDefence = 7, kRowCritical = 8, kRowMoveSpeed = 10;

// The stat window of a character whose block holds the level, the free
// points and the points spent in STR, VIT, DEX, INT, the window's tutorial
// already done.
class StatWindow : public ScreensTest {
  protected:
    // Defaults describe a level 1 character with nothing to place, nothing spent and no gold, so a
    // test names only the fields it depends on.
    struct Block {
        int level = 1;
        int free = 0;
        std::vector<int> spent = {0, 0, 0, 0};
        int gold = 0;
    };
    // Writes straight to the store, without going through the window, so the stored numbers need
    // not be ones that play could reach.
    void start_with(int character, const Block& b) {
        start(character, b.level);
        // Or-ing the bit in keeps whatever other tutorial bits start() left set.
        g2().game_tutorial |= 4;
        // Read after start(), since the offset has to be that of the character just started.
        const int block = g2().sv_char_offset;
        sv_set(block + cb_free_points, b.free);
        // Reads four entries without a bounds check, so a Block that names spent has to give all
        // of STR, VIT, DEX and INT.
        for (int k = 0; k < 4; ++k)
            sv_set(block + cb_str + k, b.spent[static_cast<std::size_t>(k)]);
        sv_set(sv_gold, b.gold);
    }
    void open_stats() {
        enter_open(kRoomCharacter);
        frames(1);
    }
    m_stat_window& st() { return *first<m_stat_window>(); }
    m_stat_status& list() { return widget<m_stat_status>(st().character_status); }
    m_stat_char& preview() { return widget<m_stat_char>(st().character_node); }
    o_ui_button& panel(eng::InstId id) { return widget<o_ui_button>(id); }
    bool shown(eng::InstId id) { return zui_on(zui_get(id)->__visible); }
    bool enabled(eng::InstId id) { return zui_on(zui_get(id)->__enabled); }
    // Each tap places one point. The buttons are hidden once no free point is left, so times
    // should not exceed the free points given to start_with.
    void plus(int k, int times = 1) {
        for (int i = 0; i < times; ++i) tap(st().button_stats[static_cast<std::size_t>(k)]);
    }
    // Reads the current character's block in the store, which pending points do not touch; use
    // st().bpoint for those.
    int stored(int offset) { return sv_get(g2().sv_char_offset + offset); }
    std::string points_line() { return widget<o_ui_label>(st().label_points).caption; }
};

TEST_F(StatWindow, PlacedPointsShowTheirGainsAndAreStoredOnlyByConfirm) {
    start_with(0, {.level = 5, .free = 10});
    open_stats();
    EXPECT_EQ(points_line(), "Stat Point : 10");
    // Baseline for the save count: placing points must leave it alone, and confirming must raise
    // it by exactly one.
    const int saved = saves();
    plus(kStr, 3);
    EXPECT_EQ(points_line(), "Stat Point : 7");
    EXPECT_EQ(st().bpoints, 7);
    EXPECT_EQ(st().bpoint[kStr], 3);
    EXPECT_EQ(list().name[0], "Strength");
    EXPECT_EQ(list().value[0], 3);
    // Row 0 counts the pending points in value, giving 3, while the result rows below keep the
    // stored result in value and put the pending gain in valueadd.
    EXPECT_EQ(list().valueadd[0], 0) << "the equipment's STR, not the pending points";
    EXPECT_EQ(list().name[kRowDamage], "Damage");
    EXPECT_EQ(list().valueadd[kRowDamage], 4) << "floor(1.5 x 3), drawn in green";
    EXPECT_EQ(list().value[kRowDamage], 0) << "the stored result";
    EXPECT_EQ(stored(cb_str), 0);
    EXPECT_EQ(stored(cb_free_points), 10);
    EXPECT_EQ(saves(), saved);

    // Uses up the rest: 10 free less 3 in STR leaves 7, so bpoints reaches 0 and the plus buttons
    // go.
    plus(kDex, 7);
    // Compared as text because the gain is a fraction; the expected string fixes the two decimals
    // that a player would read.
    EXPECT_EQ(eng::str::from_real(list().valueadd[kRowCritical]), "0.64");
    EXPECT_EQ(list().postfix[kRowCritical], "%");
    EXPECT_EQ(list().postfix[kRowDefence], "");
    EXPECT_EQ(st().bpoints, 0);
    EXPECT_FALSE(shown(st().button_stats[0])) << "no free points left";

    tap(st().button_confirm);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(message_text(*q), "Do you want to increase the stat point that's been invested?");
    // Answer 0 accepts the question. Only from here on does the store hold the points.
    answer(0);
    EXPECT_EQ(stored(cb_str), 3);
    EXPECT_EQ(stored(cb_dex), 7);
    EXPECT_EQ(stored(cb_free_points), 0);
    EXPECT_EQ(saves(), saved + 1);
    EXPECT_EQ(st().bchanged, 0);
    // The gain has moved from valueadd to value: with nothing pending the first is 0 and the
    // second shows the same 4.
    EXPECT_EQ(list().valueadd[kRowDamage], 0);
    EXPECT_EQ(list().value[kRowDamage], 4) << "the stored STR now counts";
    EXPECT_EQ(eng::str::from_real(list().value[kRowMoveSpeed]), "0.64");
}

TEST_F(StatWindow, TheButtonsFollowTheFreePendingAndSpentPoints) {
    // The expected states follow two separate sources: confirm and restore need pending points,
    // while reset needs points already stored as spent. Two pending points with nothing spent
    // therefore leave reset disabled.
    const struct {
        const char* what;
        Block block;
        int taps;  // on STR
        bool plus, confirm, reset;
    } cases[] = {
        {"nothing free, nothing spent", {.level = 3}, 0, false, false, false},
        {"free points untouched", {.level = 3, .free = 6}, 0, true, false, false},
        {"pending points, nothing spent", {.level = 3, .free = 6}, 2, true, true, false},
        {"spent, nothing free", {.level = 3, .spent = {4, 2, 0, 0}}, 0, false, false, true},
        {"the last free point placed",
         {.level = 3, .free = 1, .spent = {5, 0, 0, 0}},
         1,
         false,
         true,
         true},
    };
    for (const auto& c : cases) {
        start_with(0, c.block);
        open_stats();
        plus(kStr, c.taps);
        // All four plus buttons share one condition, so a tap on STR that uses the last free point
        // hides the other three as well.
        for (eng::InstId b : st().button_stats) EXPECT_EQ(shown(b), c.plus) << c.what;
        EXPECT_EQ(enabled(st().button_confirm), c.confirm) << c.what;
        EXPECT_EQ(enabled(st().button_restore), c.confirm) << c.what;
        EXPECT_EQ(panel(st().button_confirm).sprite,
                  c.confirm ? kSpritePanelAction : kSpritePanelDisabled)
            << c.what;
        // Restore is enabled together with confirm but has a different enabled sprite, hence the
        // separate check.
        EXPECT_EQ(panel(st().button_restore).sprite,
                  c.confirm ? kSpritePanelDefault : kSpritePanelDisabled)
            << c.what;
        EXPECT_EQ(enabled(st().button_reset), c.reset) << c.what;
        EXPECT_EQ(panel(st().button_reset).sprite,
                  c.reset ? kSpriteButtonPrimary : kSpritePanelDisabled)
            << c.what;
    }
}

TEST_F(StatWindow, RevertAndEveryWayOutDropThePendingPoints) {
    start_with(0, {.level = 4, .free = 8});
    open_stats();
    plus(kVit, 3);
    // Three points at 15 each give 45 in row 4, the max HP row.
    EXPECT_EQ(list().valueadd[4], 45) << "max HP: 15 per VIT";
    tap(st().button_restore);
    EXPECT_EQ(st().bpoints, 8);
    EXPECT_EQ(st().bpoint[kVit], 0);
    EXPECT_EQ(st().bchanged, 0);
    EXPECT_EQ(list().valueadd[4], 0);

    // Places points again after the revert, so that leaving the room is tested with something
    // pending; otherwise the checks below would pass trivially.
    plus(kVit, 2);
    enter_open(kRoomLobby);
    EXPECT_EQ(stored(cb_vit), 0);
    EXPECT_EQ(stored(cb_free_points), 8);
    open_stats();
    EXPECT_EQ(st().bpoints, 8);
    EXPECT_EQ(st().bpoint[kVit], 0);
}

// The window's own carry-over object lives only in its room: none is left
// for the next run to take up (its HP, its boosts, its once-a-run marks).
TEST_F(StatWindow, TheStatusHolderLeavesNothingForTheNextRun) {
    start_with(0, {.level = 4, .free = 8});
    open_stats();
    EXPECT_EQ(count<sys_pc_info_obj>(), 1);
    // A placed point followed by a revert makes the window work out its status again, the moment
    // at which a second holder could pile up.
    plus(kStr);
    tap(st().button_restore);
    EXPECT_EQ(count<sys_pc_info_obj>(), 1) << "the holder is replaced, not added to";
    // Reopens the window before each way out, so every exit starts with one live holder and must
    // end with none.
    for (int room : {kRoomLobby, kRoomCharSelect, kRoomInventory}) {
        open_stats();
        EXPECT_EQ(count<sys_pc_info_obj>(), 1);
        enter(room);
        frames(2);
        EXPECT_EQ(count<sys_pc_info_obj>(), 0) << "after room " << room;
    }
}

TEST_F(StatWindow, AResetCostsAHundredAPointAndRecountsTheFreePoints) {
    start_with(0, {.level = 8, .free = 4, .spent = {5, 4, 3, 0}, .gold = 1500});
    // Two stages are marked as rewarded while the stored reward points are left alone, so the 2
    // found after the reset must have been counted from the stage flags.
    x_flag_stage(0, 1, 1, kStageRewardTaken);
    x_flag_stage(0, 12, 3, kStageRewardTaken);
    // The price covers stored points only: 5 + 4 + 3 = 12 points at 100 gold make 1200. The two
    // points placed below do not raise it, as the question's text confirms.
    EXPECT_EQ(stat_reset_price(), 1200);
    open_stats();
    plus(kStr, 2);
    tap(st().button_reset);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(message_text(*q), "Do you want to rest Stat Point 1200Gold?");
    const int saved = saves();
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 300);
    for (int k = cb_str; k <= cb_int; ++k) EXPECT_EQ(stored(k), 0);
    EXPECT_EQ(stored(cb_reward_points), 2);
    // The free points are rebuilt from the level and the rewards, not by adding the spent points
    // back: 8 * 2 + 2 = 18, whereas 4 free plus 12 spent would give 16.
    EXPECT_EQ(stored(cb_free_points), 8 * 2 + 2);
    EXPECT_EQ(st().bpoints, 18) << "the pending points went with the reset";
    EXPECT_EQ(st().bpoint[kStr], 0);
    EXPECT_FALSE(enabled(st().button_reset));
    EXPECT_EQ(saves(), saved + 1);
}

TEST_F(StatWindow, AResetThatTheGoldNoLongerCoversChangesNothing) {
    start_with(0, {.level = 8, .spent = {5, 4, 3, 0}, .gold = 1500});
    open_stats();
    tap(st().button_reset);
    ASSERT_NE(message(), nullptr);
    // The question opened with 1500 gold on hand. Dropping to one below the price of 1200 while it
    // is open shows that the gold is checked again when the answer comes.
    sv_set(sv_gold, 1199);
    answer(0);
    o_ui_popup_message* notice = message();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(message_text(*notice), "Gold Needed");
    // Closes the notice, after which gold, spent points and free points must all be as they were.
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 1199);
    EXPECT_EQ(stored(cb_str), 5);
    EXPECT_EQ(stored(cb_free_points), 0);
}

TEST_F(StatWindow, TheEquipmentButtonsOpenTheInventoryOnTheirCategory) {
    for (int k = 0; k < 3; ++k) {
        start_with(0, {.level = 2});
        open_stats();
        // With nothing worn the button shows its category's name; a worn item replaces that text
        // with an icon.
        EXPECT_EQ(widget<o_zui_button>(st().button_equip[static_cast<std::size_t>(k)]).caption,
                  loc().LANG_SYS_ITEM[static_cast<std::size_t>(k)]);
        tap(st().button_equip[static_cast<std::size_t>(k)]);
        // The target room is recorded at once, but the room itself changes some frames later, so
        // the current room is checked only after the wait.
        EXPECT_EQ(g2().map_status, kRoomInventory);
        frames(30);
        ASSERT_EQ(run().rooms.current(), kRoomInventory) << k;
        // Gives the inventory time to take up the category after it opens; k is both the equipment
        // slot and the expected category.
        frames(22);
        EXPECT_EQ(inven().category, k);
    }
}

TEST_F(StatWindow, AWornItemShowsItsIconAndTheLevelLineNamesTheCharacter) {
    start_with(1, {.level = 12});
    const int row = add_item(20000);
    // The equipment slots hold the database row returned by add_item, not the item's id. Slot 1 is
    // the armour; slot 0, the weapon, stays empty and so has oversprite -1 below.
    database().equip_index[1] = row;
    open_stats();
    const __database& db = database();
    const auto& armour = widget<o_zui_button>(st().button_equip[1]);
    EXPECT_EQ(armour.oversprite,
              db.item_sprite(static_cast<std::size_t>(db.item_row_or_first(20000))));
    EXPECT_EQ(armour.caption, "");
    EXPECT_EQ(widget<o_zui_button>(st().button_equip[0]).oversprite, -1);
    EXPECT_EQ(widget<o_ui_label>(st().level_label).caption, "Lv.12 " + loc().LANG_CHAR_NAME[1]);
    tap(st().button_change);
    frames(40);
    EXPECT_EQ(run().rooms.current(), kRoomCharSelect);
}

// --- character 2's special stats -----------------------------------------------------

class SpecialStats : public StatWindow {
  protected:
    // The three special levels lie side by side from cb_special on, in the order damage, defence,
    // element, which is also the order of button_upgrade.
    void start_specials(int level, int damage, int defence, int element, int gold) {
        start_with(2, {.level = level, .gold = gold});
        const int block = g2().sv_char_offset;
        sv_set(block + cb_special, damage);
        sv_set(block + cb_special + 1, defence);
        sv_set(block + cb_special + 2, element);
    }
    // Finds the popup by taking the first one in the world, so an earlier popup has to be closed
    // and gone before another is opened.
    m_stat_popup_upgrade& open_upgrade(int k) {
        tap(st().button_upgrade[static_cast<std::size_t>(k)]);
        frames(12);
        return *first<m_stat_popup_upgrade>();
    }
    o_ui_button& buy(const m_stat_popup_upgrade& p) {
        return widget<o_ui_button>(p.button_upgrade);
    }
};

TEST_F(SpecialStats, CharacterTwoHasUpgradeButtonsInPlaceOfItsEquipment) {
    // No gold at all: the upgrade buttons open the popup whatever the purse holds. Level 0 gives
    // an empty caption rather than "Lv.0".
    start_specials(20, 3, 0, 71, 0);
    open_stats();
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(shown(st().button_equip[k]));
        EXPECT_TRUE(shown(st().button_upgrade[k]));
        EXPECT_TRUE(enabled(st().button_upgrade[k])) << "levels below 72 open the popup";
    }
    EXPECT_EQ(panel(st().button_upgrade[0]).caption, "Lv.3");
    EXPECT_EQ(panel(st().button_upgrade[1]).caption, "");
    EXPECT_EQ(panel(st().button_upgrade[2]).caption, "Lv.71");
}

TEST_F(SpecialStats, ThePopupShowsThePriceTheRequirementOrTheEnd) {
    // The price shown is for the next level, so a damage stat at 2 shows the price of level 3. At
    // 71 nothing is left to buy, and the caption becomes "0" with no requirement line.
    const struct {
        const char* what;
        int level, special;
        std::string caption;
        bool enabled;
        std::string requirement;
    } cases[] = {
        {"allowed", 20, 2, std::to_string(re_pc_get_spstat_price(3, 125)), true, ""},
        {"the last level bought", 80, 71, "0", false, ""},
        {"needs a higher character level", 5, 6, std::to_string(re_pc_get_spstat_price(7, 125)),
         false, "%% Lv.7 Requires"},
    };
    for (const auto& c : cases) {
        // Gold is plentiful in each case, so a disabled button can only come from the level rules.
        start_specials(c.level, c.special, 0, 0, 999999);
        open_stats();
        const m_stat_popup_upgrade& p = open_upgrade(0);
        EXPECT_EQ(buy(p).caption, c.caption) << c.what;
        EXPECT_EQ(zui_on(buy(p).__enabled), c.enabled) << c.what;
        EXPECT_EQ(buy(p).sprite, c.enabled ? kSpritePanelHighlight : kSpritePanelDisabled)
            << c.what;
        std::string want = c.requirement;
        // The two percent signs stand where the character's name goes; only those two characters
        // are replaced, before the comparison.
        if (!want.empty()) want.replace(0, 2, loc().LANG_CHAR_NAME[2]);
        EXPECT_EQ(p.staterror, want) << c.what;
    }
}

TEST_F(SpecialStats, APurchaseTakesTheGoldRaisesTheLevelAndThePopupStaysForTheNext) {
    start_specials(30, 0, 0, 4, 100000);
    open_stats();
    // Taken before the element purchase and compared after both purchases, so the last check also
    // shows that element power leaves the damage row alone.
    const int damage_before = static_cast<int>(list().value[kRowDamage]);
    m_stat_popup_upgrade& p = open_upgrade(2);
    // Element is at 4, so the purchase is for level 5. Its price is worked out with 100, where
    // damage uses 125.
    const int price = re_pc_get_spstat_price(5, 100);
    ASSERT_EQ(buy(p).caption, std::to_string(price));
    tap(p.button_upgrade);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(message_text(*q),
              "Do you want to buy Element Power(Lv.5) with " + std::to_string(price) + "Gold?");
    const int saved = saves();
    answer(0);
    EXPECT_EQ(stored(cb_special + 2), 5);
    EXPECT_EQ(sv_get(sv_gold), 100000 - price);
    EXPECT_EQ(saves(), saved + 1);
    // The same object has to survive the purchase, which also keeps the reference p valid for the
    // checks and the tap below.
    ASSERT_EQ(first<m_stat_popup_upgrade>(), &p);
    EXPECT_EQ(buy(p).caption, std::to_string(re_pc_get_spstat_price(6, 100)));
    EXPECT_EQ(panel(st().button_upgrade[2]).caption, "Lv.5");

    // The element popup must be gone before the damage one opens, because open_upgrade returns the
    // first popup it finds.
    tap(p.button_close);
    until_no_popup();
    m_stat_popup_upgrade& damage = open_upgrade(0);
    tap(damage.button_upgrade);
    answer(0);
    EXPECT_EQ(stored(cb_special), 1);
    EXPECT_EQ(static_cast<int>(list().value[kRowDamage]),
              damage_before + re_pc_get_spstat_value(1, 10));
}

// --- the preview ---------------------------------------------------------------------

class Preview : public StatWindow {
  protected:
    int runes() { return count<eff_trail_rune>(); }
};

TEST_F(Preview, TheArmoursRefineLevelSetsTheAura) {
    // Sample refine levels and the aura expected for each. Level 1 differs from 2 only in its half
    // alpha; from 4 on the delay shrinks and the colour and particle part change. A part of -1
    // with power 0 means no part, and only level 0 shows no runes.
    const struct {
        int refine;
        eng::Real speed, delay;
        eng::Colour colour;
        eng::Real alpha;
        int part;
        eng::Real power;
        bool runes;
    } cases[] = {
        {0, 2, 180, eng::kWhite, 1, -1, 0, false},
        {1, 2, 180, eng::kWhite, 0.5, -1, 0, true},
        {2, 2, 180, eng::kWhite, 1, -1, 0, true},
        {4, 2, 90, eng::make_colour(0, 128, 255), 1, 114, -40, true},
        {7, 3, 45, eng::make_colour(255, 128, 0), 1, 115, -35, true},
        {9, 4, 25, eng::make_colour(255, 0, 255), 1, 116, -30, true},
    };
    for (const auto& c : cases) {
        start_with(0, {.level = 10});
        // The item has to be worn before open_stats, since the preview is checked right after the
        // room opens.
        database().equip_index[1] = add_item(20000, 10, c.refine);
        open_stats();
        const m_stat_char& p = preview();
        EXPECT_EQ(p.item_a_grade, c.refine);
        EXPECT_EQ(p.grade_speed, c.speed) << c.refine;
        EXPECT_EQ(p.grade_delay, c.delay) << c.refine;
        EXPECT_EQ(p.grade_blend, c.colour) << c.refine;
        EXPECT_EQ(p.grade_alpha, c.alpha) << c.refine;
        EXPECT_EQ(p.grade_part_id, c.part) << c.refine;
        EXPECT_EQ(p.grade_part_power, c.power) << c.refine;
        EXPECT_EQ(runes() > 0, c.runes) << c.refine;
    }
}

TEST_F(Preview, NoRuneShowsWhileAPopupIsOpen) {
    start_with(0, {.level = 10, .free = 0});
    // Refine 9 has the shortest rune delay in the aura cases, so a stretch without new runes is a
    // strong sign that the popup holds them back.
    database().equip_index[1] = add_item(20000, 10, 9);
    open_stats();
    ASSERT_GT(runes(), 0);
    press_back();  // the exit question
    frames(1);
    EXPECT_EQ(runes(), 0) << "the open runes went";
    frames(60);
    EXPECT_EQ(runes(), 0) << "and no new one came";
    // Answer 1 declines to leave, which closes the question and lets the runes start again.
    answer(1);
    frames(30);
    EXPECT_GT(runes(), 0);
}

TEST_F(Preview, TheWeaponPetAndCharacterFeedThePreview) {
    start_with(0, {.level = 10});
    // Both layers are looked at around the opening: the back layer, index 0, is -1 before and
    // after, while the front layer, index 1, gets a sprite even with no weapon worn.
    EXPECT_EQ(g2().equip_spr_w[0][0], -1);
    open_stats();
    const m_stat_char& bare = preview();
    EXPECT_EQ(bare.item_w_grade, 0);
    EXPECT_EQ(bare.item_w_ele, 0);
    EXPECT_EQ(bare.item_p, 0);
    EXPECT_EQ(bare.sprite_index_0, -1);
    EXPECT_EQ(g2().equip_spr_w[0][0], -1) << "no weapon: the starting sword's front layer only";
    EXPECT_GE(g2().equip_spr_w[0][1], 0);

    // Starts again so that the weapon and pet are in place when the window opens; the first half
    // needed a character wearing nothing.
    start_with(0, {.level = 10});
    database().equip_index[0] = add_item(10000, 10, 5);
    database().equip_index[2] = add_item(30009);
    open_stats();
    const m_stat_char& p = preview();
    EXPECT_EQ(p.character, 0);
    EXPECT_EQ(p.item_w_grade, 5);
    EXPECT_EQ(p.item_p, 30009);
    EXPECT_GE(p.sprite_index_0, 0);
    EXPECT_EQ(p.pet_rainbow, 1);
    // Copied by value, since p refers to the live object and its counter moves on with the frames
    // below.
    const eng::Real counter = p.image_index_0;
    frames(10);
    // The tolerance absorbs the rounding of ten separate additions of image_speed_0.
    EXPECT_NEAR(preview().image_index_0 - counter, 10 * p.image_speed_0, 1e-9);
}

TEST_F(Preview, ARefinedFrontWeaponSparklesInItsOwnSystemAndAPlainOneDoesNot) {
    const struct {
        int refine;
        bool sparkles;
    } cases[] = {{0, false}, {9, true}};
    for (const auto& c : cases) {
        start_with(1, {.level = 10});
        // Both cases wear the same weapon and differ only in refinement, so the particles in
        // part_system_1 can only come from the refine level.
        database().equip_index[0] = add_item(10100, 10, c.refine);
        open_stats();
        frames(5);
        const m_stat_char& p = preview();
        EXPECT_EQ(p.character, 1);
        EXPECT_EQ(run().particles.particle_count(p.part_system_1) > 0, c.sparkles) << c.refine;
        EXPECT_EQ(run().particles.particle_count(p.part_system_0), 0)
            << "character 1 wears no back layer";
    }
}

// A player's visit by input alone: the Character tab; three points in STR,
// Revert, one point, Confirm and Yes; Reset and Yes; then the armour button
// opens the inventory on its armour tab. A second start reads the save.
TEST(StatRoad, ConfirmAndResetAreSavedAndTheArmourButtonOpensItsTab) {
    // Sets up a run of its own instead of using the fixture, because the test has to boot, play
    // and then start again from the save.
    test::GameRunOptions o;
    o.os.display = o.os.window = {800, 480};
    test::GameRun game(o);
    game.boot_to(kRoomLobby, 0);
    g2().game_tutorial = 0xFF;
    sv_set(sv_gold, 5000);
    // Addressed by character number, as the block is filled from the lobby before the script opens
    // the Character tab.
    const int block = sv_char_block(0);
    sv_set(block + cb_level, 5);
    sv_set(block + cb_free_points, 10);
    game.frames(30);
    const std::string script = input_script("stat_road.input");
    // Without this check an empty script would feed no input, and the failures would show up later
    // as wrong rooms and points.
    ASSERT_FALSE(script.empty());
    game.feed(script);
    // The frame counts here are checkpoints along the script: this one falls after the confirm and
    // before the reset, the next after the reset, the last after the armour button. Retiming the
    // script means adjusting them together.
    game.frames(140);
    ASSERT_EQ(game.run().rooms.current(), kRoomCharacter);
    EXPECT_EQ(sv_get(block + cb_str), 1) << "one point confirmed, the three reverted";
    EXPECT_EQ(sv_get(block + cb_free_points), 9);
    const int saved = saves();
    game.frames(60);
    EXPECT_EQ(saves(), saved + 1) << "the reset saves";
    game.frames(60);
    ASSERT_EQ(game.run().rooms.current(), kRoomInventory);
    const auto* inventory = game.run().world.first<m_inven_window>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->category, 1);

    // Starting again makes the store come from the save, so the values below prove that the reset
    // was written out and not just held in memory.
    game.start();
    EXPECT_EQ(sv_get(block + cb_str), 0);
    // Level 5 gives 5 * 2 = 10 points and no stage reward adds to them. The reset cost 100 because
    // a single point had been stored.
    EXPECT_EQ(sv_get(block + cb_free_points), 10);
    EXPECT_EQ(sv_get(sv_gold), 5000 - 100);
}

}  // namespace
}  // namespace vm::screens_test
