/*
 * Checks the quantity popups that sell potions and runes: how far the quantity may rise, what it
 * costs, and what a purchase changes. A popup is opened over the inventory room, its plus button
 * is tapped or held, and the buy button leads to a question whose Yes moves gold and stock in the
 * value store. Several tests change that store while the popup or its question is open, because
 * the limit and the gold are checked again at each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/screens/shop_popups.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/screens/screens_fixture.h"

namespace vm::screens_test {
namespace {

// Keeps the popup's id and not a pointer, so a test can ask the world whether the popup still
// exists after a purchase.
class CountPopups : public ScreensTest {
  protected:
    // A popup of the type over the inventory room, fully open.
    shop_count_popup& open(eng::TypeId type, int potion_index = 1) {
        // The popup is created with the inventory window as its opener, so that room must be
        // entered first.
        open_inventory();
        popup_ = open_count_popup(*first<m_inven>(), type, potion_index)->id();
        frames(12);
        return popup();
    }
    shop_count_popup& popup() { return *run().world.get<shop_count_popup>(popup_); }
    o_zui_button& button(eng::InstId id) { return widget<o_zui_button>(id); }
    bool enabled(eng::InstId id) { return zui_on(button(id).__enabled); }

    eng::InstId popup_ = eng::kNoone;
};

TEST_F(CountPopups, NinePotionsHeldDisableEverythingAndTheQuantityShowsOne) {
    start();
    sv_set(sv_potion, 9);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_potion>(), 1);
    EXPECT_EQ(p.caption, "Shop");
    EXPECT_EQ(p.potion_count, 9);
    // Potion index 1 counts in sv_potion itself and index 2 in the value after it.
    EXPECT_EQ(p.item_sv_id, sv_potion);
    EXPECT_FALSE(enabled(p.button_purchase));
    EXPECT_FALSE(enabled(p.button_count_down));
    EXPECT_FALSE(enabled(p.button_count_up));
    // With no room left the quantity still reads 1, not 0; the disabled buttons are what prevent
    // the purchase.
    EXPECT_EQ(p.purchase_count, 1);
    EXPECT_EQ(button(p.button_count_up).image_index, 1) << "the disabled frame";
}

TEST_F(CountPopups, SevenManaPotionsAtLevelTenGoUpToTwoForFiveHundredTwenty) {
    start(0, 10);
    sv_set(sv_potion + 1, 7);
    sv_set(sv_gold, 600);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_potion>(), 2);
    // One tap more than needed: 7 held plus 2 is the limit of 9, so the later taps must change
    // nothing. At 260 each, 2 cost 520.
    for (int i = 0; i < 3; ++i) tap(p.button_count_up);
    EXPECT_EQ(p.purchase_count, 2);
    EXPECT_FALSE(enabled(p.button_count_up));
    EXPECT_EQ(button(p.button_purchase).caption, "520");
    const int before = saves();
    tap(p.button_purchase);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->caption, "Re-confirm");
    EXPECT_EQ(message_text(*q), "Do you want to buy Mana Potion 2Amount with 520Gold?");
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 80);
    EXPECT_EQ(sv_get(sv_potion + 1), 9);
    EXPECT_EQ(saves(), before + 1);
    until_no_popup();
    EXPECT_EQ(run().world.get<shop_count_popup>(popup_), nullptr) << "closed after the purchase";
}

TEST_F(CountPopups, NineHundredNinetyFiveRunesStopAtFourForTwoThousand) {
    start();
    sv_set(sv_item, 995);
    // The limit of 999 leaves room for 4 runes at 500 each, 2000 in all, so this is one gold
    // short.
    sv_set(sv_gold, 1999);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_rune>());
    EXPECT_EQ(p.caption, "Enchant Rune");
    for (int i = 0; i < 6; ++i) tap(p.button_count_up);
    EXPECT_EQ(p.purchase_count, 4);
    EXPECT_EQ(button(p.button_purchase).caption, "2000");
    // One gold short: the shortfall notice, and the quantity stays.
    tap(p.button_purchase);
    o_ui_popup_message* notice = message();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->caption, "Re-confirm");
    EXPECT_EQ(message_text(*notice), "Gold Needed");
    answer(0);
    EXPECT_EQ(sv_get(sv_item), 995);
    EXPECT_EQ(p.purchase_count, 4);
    // The same popup is used again: after the shortfall notice it must still accept the purchase.
    sv_set(sv_gold, 2000);
    tap(p.button_purchase);
    answer(0);
    EXPECT_EQ(sv_get(sv_item), 999);
    EXPECT_EQ(sv_get(sv_gold), 0);
}

TEST_F(CountPopups, CharacterOneBuysIntoItsOwnSlotAndTheAnswerChecksAgain) {
    start(1, 1);
    sv_set(sv_gold, 1000);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_potion>(), 1);
    tap(p.button_count_up);
    tap(p.button_count_up);
    // The quantity went from 1 to 3 at 40 each, which leaves 880 of the 1000 gold.
    EXPECT_EQ(button(p.button_purchase).caption, "120");
    tap(p.button_purchase);
    answer(0);
    EXPECT_EQ(sv_get(120), 3);
    // The purchase must land in value 120 alone and leave its neighbours 110 and 130 untouched.
    EXPECT_EQ(sv_get(110), 0);
    EXPECT_EQ(sv_get(130), 0);
    EXPECT_EQ(sv_get(sv_gold), 880);
    until_no_popup();

    // Gold gone between the question and the answer: the Yes does nothing.
    shop_count_popup& q =
        *open_count_popup(*first<m_inven>(), eng::type_of<m_shop_popup_potion>(), 1);
    popup_ = q.id();
    frames(12);
    tap(q.button_purchase);
    message();
    // One below the price of a single potion, set after the question came up with enough gold.
    sv_set(sv_gold, 39);
    answer(0);
    EXPECT_EQ(sv_get(120), 3);
    EXPECT_EQ(sv_get(sv_gold), 39);
    EXPECT_NE(run().world.get<shop_count_popup>(popup_), nullptr) << "it stays open";
}

TEST_F(CountPopups, AQuantityPastTheMostShowsTheErrorWithTheRuneLimitText) {
    start();
    sv_set(sv_gold, 100000);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_rune>());
    for (int i = 0; i < 3; ++i) tap(p.button_count_up);
    sv_set(sv_item, 998);  // more runes arrived meanwhile
    tap(p.button_purchase);
    o_ui_popup_message* error = message();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->caption, "Error");
    EXPECT_EQ(message_text(*error), "You cannot have more than 999 runes. Unable to buy more.");
    answer(0);
    EXPECT_EQ(sv_get(sv_item), 998);
}

TEST_F(CountPopups, AHeldPlusRepeatsAfterEighteenTicksThenFasterUpToTheRoomLeft) {
    start();
    sv_set(sv_item, 990);
    shop_count_popup& p = open(eng::type_of<m_shop_popup_rune>());
    // The press is placed at the button's drawn position and is not released, since tap() would
    // end the hold at once.
    const ZuiWidget& up = button(p.button_count_up);
    // The frame of the press is the first of the 18 HUD ticks.
    run().input.touch_down(0, up.__dx, up.__dy);
    frames(17);
    EXPECT_EQ(p.purchase_count, 1);
    // The eighteenth tick brings the first repeat, and eight more ticks bring the next one.
    frames(1);
    EXPECT_EQ(p.purchase_count, 2);
    frames(8);
    EXPECT_EQ(p.purchase_count, 3);
    // Long enough for many more repeats than fit: 990 held leave room for 9, so the quantity must
    // stop there.
    frames(120);
    EXPECT_EQ(p.purchase_count, 9) << "never past the room left";
    run().input.touch_up(0);
    frames(1);
    EXPECT_EQ(p.purchase_count, 9);
}

TEST_F(CountPopups, TheTitlesAreTheKoreanWordsOnlyInKorean) {
    const struct {
        int language;
        const char* potion;
        const char* rune;
    } cases[] = {
        {7, "물약 구입", "강화석 구입"},
        {2, "Tienda", "Runa de encantamiento"},
        {8, "商店", nullptr},
    };
    // The language tables are built directly below, so a started game is enough and no room has to
    // be entered.
    boot();
    for (const auto& c : cases) {
        const __localize& t = localize_create(c.language);
        EXPECT_EQ(t.LANG_POPUP_POTION_BUY, c.potion);
        // A case without a rune title expects the name of item 50 in the same language.
        EXPECT_EQ(t.LANG_POPUP_RUNE_BUY, c.rune != nullptr ? c.rune : t.LANG_ITEM[50]);
    }
}

}  // namespace
}  // namespace vm::screens_test
