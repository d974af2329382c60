/*
 * Plays the refine popup through taps and frames and checks both what the player sees and what
 * becomes of the item and the runes. A typical test starts a game, puts one weapon in the
 * inventory and opens the popup from its row. Enchanting goes through a Yes/No question, and a Yes
 * starts an animation that keeps the buttons disabled until it ends. The rune count lives in the
 * value store, so a test that changes it under an open popup and needs the labels and buttons to
 * follow calls event_user(5).
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/refine.h"
#include "game/screens/refine_popup.h"
#include "game/screens/shop_popups.h"
#include "game/stage_ui/hud_refine_msg.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/screens/screens_fixture.h"

namespace vm::screens_test {
namespace {

class Refine : public ScreensTest {
  protected:
    // The inventory open with one weapon at the refine level, its refine
    // popup opened from its row and fully open.
    o_ui_popup_refine& open_on_weapon(int refine, int level = 10) {
        // The answer is the item's row in the database, which refine_level() reads later; it stays
        // right as long as no row before it is removed.
        slot_ = add_item(10000, level, refine);
        open_inventory();
        // This index is a position in the window's list, not slot_; with one weapon held, position
        // 0 is that weapon.
        tap(inven().item_gradeup[0]);
        frames(12);
        auto* p = first<o_ui_popup_refine>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    o_ui_popup_refine& popup() { return *first<o_ui_popup_refine>(); }
    // Read from the popup at each call, because the price belongs to the current level and may
    // differ after a success.
    std::int64_t cost() { return popup().rune_cost; }
    o_ui_label& label(eng::InstId id) { return widget<o_ui_label>(id); }
    bool shown(eng::InstId id) { return zui_on(zui_get(id)->__visible); }
    bool enabled(eng::InstId id) { return zui_on(zui_get(id)->__enabled); }
    int refine_level() {
        return database().inven_rows[static_cast<std::size_t>(slot_)].inven_refine_value;
    }
    // Enchant, Yes, then the HUD ticks until the view is back (the close
    // button works again); answers the ticks from the Yes, at most n.
    int enchant_and_wait(int n = 400) {
        tap(popup().button_grade_g);
        o_ui_popup_message* q = message();
        EXPECT_NE(q, nullptr);
        // -1 can match neither expected duration, 300 nor 330, so a missing question also fails
        // the caller's check.
        if (q == nullptr) return -1;
        tap(q->button_select[0]);
        int ticks = 0;
        // refine_ani is negative while no animation runs. The limit of 40 ends the loop when the
        // Yes starts nothing.
        while (popup().refine_ani < 0 && ticks < 40) {
            frames(1);
            ++ticks;
        }
        // The frame of the answer is the animation's first.
        int since = 1;
        // Without this, a word left from an earlier attempt could pass for the one of this
        // attempt.
        word_.clear();
        // The first frame is already counted, so a success loops 299 times and answers 300. A
        // close button that stays disabled makes the result n, 400 by default, which also fails
        // the callers' checks.
        while (!enabled(popup().button_close) && since < n) {
            frames(1);
            ++since;
            // Sampled on each frame and kept, so the word can be checked even if the message is
            // gone when the wait ends.
            if (auto* w = first<sys_hud_refine_msg>()) word_ = w->text_string;
        }
        return since;
    }

    // -1 until open_on_weapon() has run; refine_level() turns it into an unsigned index, so it
    // must not be called before that.
    int slot_ = -1;
    // The result word shown during the last wait.
    std::string word_;
};

TEST_F(Refine, TheChanceTextFollowsTheRollsChancesAndIsEmptyFromNine) {
    start();
    // A chance of zero is padded to two characters, hence the two spaces in "Fail  0%".
    const struct {
        int level;
        const char* text;
    } cases[] = {
        {0, "Success 100% Fail  0%"}, {1, "Success 90% Fail 10%"}, {5, "Success 50% Fail 50%"},
        {7, "Success 30% Fail 70%"},  {8, "Success 30% Fail 70%"}, {9, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refine_chance_text(c.level), c.text) << c.level;
        // Level 9 has to stay out of the prefix check, since its empty text cannot start with
        // "Success ".
        if (c.level < kRefineTop) {
            // Ties the text to the chances behind the roll: at level 5 a success chance of 50 must
            // give the prefix "Success 50% ".
            EXPECT_TRUE(std::string(c.text).starts_with(
                "Success " + std::to_string(refine_chance(c.level).success) + "% "))
                << c.level;
        }
    }
}

TEST_F(Refine, LevelZeroAlwaysSucceedsTakesTheRunesAndOffersTheNextStepAfterThreeHundredTicks) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(0);
    // Exactly the price, so that one enchant leaves 0 runes and the button must then be disabled
    // for the next step.
    sv_set(sv_item, static_cast<int>(cost()));
    p.event_user(5);
    EXPECT_EQ(label(p.ui_item_grade).caption, "Success 100% Fail  0%");
    EXPECT_EQ(label(p.label_rcount).caption, std::to_string(cost()) + "/" + std::to_string(cost()));
    EXPECT_EQ(label(p.label_rcount).caption_color, eng::make_colour(51, 204, 51));
    EXPECT_EQ(label(p.ui_item_name).caption, "Iron Sword +0 > Iron Sword +1");
    // The count covers the whole log, so only the difference across the enchant says anything.
    const int before = saves();
    EXPECT_EQ(enchant_and_wait(), 300);
    EXPECT_EQ(p.grade_result, 1);
    EXPECT_EQ(refine_level(), 1);
    EXPECT_EQ(sv_get(sv_item), 0);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(label(p.ui_item_name).caption, "Iron Sword +1 > Iron Sword +2");
    EXPECT_EQ(label(p.label_rcount).caption_color, eng::make_colour(255, 51, 51));
    EXPECT_FALSE(enabled(p.button_grade_g)) << "no runes left";
    EXPECT_EQ(word_, "Success");
}

TEST_F(Refine, DuringTheAnimationNothingButTheIconsMovesAndTheyMeetAtTheCentre) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(0);
    sv_set(sv_item, 999);
    p.event_user(5);
    // The question is answered by hand here because enchant_and_wait() returns only after the
    // animation, and the checks below need its middle.
    tap(p.button_grade_g);
    answer(0);
    EXPECT_GE(p.refine_ani, 0);
    EXPECT_FALSE(shown(p.label_rcount));
    EXPECT_FALSE(shown(p.button_buy_rune));
    EXPECT_FALSE(shown(p.ui_refine_spr));
    EXPECT_FALSE(enabled(p.button_close));
    EXPECT_FALSE(enabled(p.button_grade_g));
    // About a third of a successful run of 300 ticks, by which time the icons have met.
    frames(100);
    EXPECT_DOUBLE_EQ(zui_get(p.ui_item_spr)->__x, 396.0 / 2);
    EXPECT_DOUBLE_EQ(zui_get(p.sprite_rune)->__x, 396.0 / 2);
    EXPECT_FALSE(shown(p.sprite_rune)) << "gone in the flash";
    EXPECT_GT(run().particles.particle_count(p.part_system), 0);
    // The back key does nothing while the close button is disabled.
    press_back();
    EXPECT_NE(first<o_ui_popup_refine>(), nullptr);
}

TEST_F(Refine, AFailureKeepsTheLevelTakesTheRunesAndEndsAfterThreeHundredThirtyTicks) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(7);
    // Seven tries at 30 %: the fixed seed fails one of them first.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Five more than the price, read again on each pass; the 5 left over show that exactly the
        // price was taken.
        sv_set(sv_item, static_cast<int>(cost()) + 5);
        p.event_user(5);
        const int level = refine_level();
        const int ticks = enchant_and_wait();
        EXPECT_EQ(sv_get(sv_item), 5) << "the runes go whatever the outcome";
        if (p.grade_result == -1) {
            EXPECT_EQ(ticks, 330);
            EXPECT_EQ(refine_level(), level);
            EXPECT_EQ(word_, "Fail");
            return;
        }
        EXPECT_EQ(ticks, 300);
        // Two successes in a row lead from 7 over 8 to 9, where nothing is left to enchant, so the
        // loop then ends in the FAIL below.
        if (refine_level() == 9) break;
    }
    FAIL() << "no failure in the tries";
}

TEST_F(Refine, FromEightToNineTheEnchantAndPlusButtonsGoAndTheNameHasNoArrow) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(8);
    // Each try succeeds at 30 %, so twenty failures in a row have a chance of 0.7^20, about 0.08
    // %. The limit keeps the loop finite all the same.
    for (int attempt = 0; attempt < 20 && refine_level() < 9; ++attempt) {
        sv_set(sv_item, static_cast<int>(cost()));
        p.event_user(5);
        enchant_and_wait();
    }
    // The checks below describe level 9 alone, so the test stops here if it was not reached.
    ASSERT_EQ(refine_level(), 9);
    EXPECT_EQ(label(p.ui_item_name).caption, "Iron Sword +9");
    EXPECT_EQ(label(p.ui_item_grade).caption, "");
    EXPECT_FALSE(shown(p.button_grade_g));
    EXPECT_FALSE(shown(p.button_buy_rune));
    // Closed, the row shows its new level.
    tap(p.button_close);
    until_no_popup();
    frames(1);
    EXPECT_EQ(widget<o_ui_label>(inven().item_label[0]).caption, "Lv.10 Iron Sword +9");
}

TEST_F(Refine, RunesBoughtThroughPlusEnableEnchantWhenTheRunePopupCloses) {
    start(0, 10);
    sv_set(sv_gold, 100000);
    o_ui_popup_refine& p = open_on_weapon(2);
    EXPECT_FALSE(enabled(p.button_grade_g));
    tap(p.button_buy_rune);
    frames(12);
    auto* rune = first<m_shop_popup_rune>();
    ASSERT_NE(rune, nullptr);
    EXPECT_FALSE(shown(popup().id())) << "under the rune popup on the stack";
    // The quantity starts at 1, so the loop taps one time fewer than the price: for a price of 4,
    // three taps.
    for (int i = 1; i < cost(); ++i) tap(rune->button_count_up);
    tap(rune->button_purchase);
    answer(0);
    // The rune popup is what has to go during this wait; the refine popup stays open and is read
    // through p below.
    until_no_popup(60);
    EXPECT_EQ(count<m_shop_popup_rune>(), 0);
    EXPECT_EQ(sv_get(sv_item), cost());
    EXPECT_TRUE(enabled(p.button_grade_g));
    EXPECT_EQ(label(p.label_rcount).caption_color, eng::make_colour(51, 204, 51));
}

TEST_F(Refine, TooFewRunesAtTheAnswerDoNothing) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(1);
    sv_set(sv_item, static_cast<int>(cost()));
    p.event_user(5);
    tap(p.button_grade_g);
    message();
    // The runes vanish between the question and its Yes, so the popup has to compare them with the
    // price again when the answer comes.
    sv_set(sv_item, 0);
    answer(0);
    EXPECT_EQ(p.refine_ani, -1);
    EXPECT_TRUE(enabled(p.button_close));
    EXPECT_EQ(refine_level(), 1);
}

// Korean particles depend on the last sound of the word: 철검 ends in a consonant and takes 을, while
// 룬돌 ends in ㄹ and takes 로, not 으로.
TEST_F(Refine, TheQuestionGivesKoreanWordsTheirParticlesAndLeavesOthersAlone) {
    const struct {
        const char* language;
        const char* question;
    } cases[] = {
        {"ko", "철검을 %1강화 룬돌로 강화하시겠습니까?"},
        {"en", "Do you want to enchant Iron Sword with %1Enchant Rune?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is an option read when the game boots, so each case needs a new game.
        start(0, 10, c.language);
        sv_set(sv_item, 999);
        o_ui_popup_refine& p = open_on_weapon(0);
        tap(p.button_grade_g);
        o_ui_popup_message* q = message();
        ASSERT_NE(q, nullptr);
        std::string want = c.question;
        // The price is filled in from the popup, so the cases fix the wording without fixing the
        // amount.
        want.replace(want.find("%1"), 2, std::to_string(cost()));
        EXPECT_EQ(message_text(*q), want);
    }
}

TEST_F(Refine, ItsParticlesAreFreedWhenItGoesAndWhenTheRoomEnds) {
    start(0, 10);
    o_ui_popup_refine& p = open_on_weapon(0);
    // Both ids are copied now because p no longer refers to a live popup once it has closed.
    const int system = p.part_system;
    const int type = p.part_type[0];
    ASSERT_TRUE(run().particles.system_exists(system));
    tap(p.button_close);
    until_no_popup();
    EXPECT_FALSE(run().particles.system_exists(system));
    EXPECT_FALSE(run().particles.type_exists(type));

    tap(inven().item_gradeup[0]);
    frames(12);
    const int second = first<o_ui_popup_refine>()->part_system;
    tap(inven().button_close);  // behind the popup: nothing
    // Leaves the room with the popup still open, so the particles must be freed by the room's end
    // and not by the close button.
    lobby_press_tab(0);
    frames(40);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    EXPECT_FALSE(run().particles.system_exists(second));
}

}  // namespace
}  // namespace vm::screens_test
