/*
 * Walks the tutorials of the skill, inventory and shop windows step by step and checks what each
 * one leaves behind. The fixture marks just the wanted tutorial as due, and entering the room or
 * opening the window then starts its runner. Each test moves that runner on with taps and presses,
 * comparing step numbers and captions on the way. The runner, the tutorial flags and the gold are
 * shared state, so taps and presses must come in step order. The last test plays recorded input
 * instead and starts the game again to see what was kept.
 */
#include "game/screens/window_tutorials.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/skill_record.h"
#include "game/data/skill_book.h"
#include "game/frontend/lobby_panels.h"
#include "game/screens/shop_window.h"
#include "game/screens/skill_window.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/tutorial/tutorial_texts.h"
#include "tests/game/frontend/tutorial_walk.h"
#include "tests/game/screens/screens_fixture.h"

namespace vm::screens_test {
namespace {

class WindowTutorials : public frontend_test::TutorialWalkOn<ScreensTest> {
  protected:
    // Taps anywhere go where the windows have no control.
    WindowTutorials() { tap_x = 700, tap_y = 60; }

    // Character c with its starting skills and 1000 gold, every tutorial but
    // the ones of the bits in due already shown.
    void start_with_due(int c, unsigned due) {
        // The flags are overwritten after the start: the low eight bits are all set except those
        // in due, so a tutorial whose bit is not in due counts as shown and cannot get in the way.
        start(c, 5);
        g2().game_tutorial = 0xFF & ~due;
        sv_set(sv_gold, 1000);
        re_pc_skill_default_call();
    }

    int step() { return step_of(); }
    // Gives an empty string when the step has no caption box, so a comparison with a real caption
    // fails in the test instead of reading through a null pointer.
    std::string caption() {
        const auto* box = step_child<TutorialCaptionBox>();
        return box != nullptr ? box->caption : "";
    }
};

// Character 0: the action tab, skill 2 picked and its price granted, learned
// with the popup, then the other tabs; the gold ends where it was.
TEST_F(WindowTutorials, TheSkillWindowTutorialLearnsTheFirstActionSkillOnTheHouse) {
    start_with_due(0, kTutorialSkillShown);
    enter(kRoomSkill);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->script, kTutorialScriptSkillM);
    // Counted before the walk, so the later check sees just the save that comes with the flag,
    // whatever the setup has saved.
    const int saved = saves();
    until_step(2);
    EXPECT_TRUE(tutorial_shown(kTutorialSkillShown));
    EXPECT_EQ(saves(), saved + 1) << "the flag is saved at once";
    EXPECT_EQ(caption(), x_string_pass_1(loc().LANG_TUTORIAL_SKILLM[0], loc().LANG_SKILL));
    tap_anywhere();

    m_skill_window& w = *first<m_skill_window>();
    ASSERT_EQ(step(), 3);
    // The window's buttons and categories run in opposite order: button 0 shows category 2, button
    // 1 category 1 and button 2 category 0.
    press(w.button_category[1]);
    EXPECT_EQ(w.category, 1) << "the action skills";
    ASSERT_EQ(step(), 4);
    EXPECT_EQ(w.selected_skill(), 2);
    EXPECT_EQ(w.equipindex, -1);
    // The grant is added before the purchase: 1000 + 80 = 1080 here, and paying the 80 brings it
    // back to the 1000 checked after the popup.
    EXPECT_EQ(sv_get(sv_gold), 1000 + 80) << "its learn price";
    until_step(5);
    const std::string name = loc().LANG_SKILL_DB[2][0];
    EXPECT_EQ(caption(), x_string_pass_2(loc().LANG_TUTORIAL_SKILLM[2], name, loc().LANG_LEARN));
    press(w.skill_purchase);
    // Pressing the purchase button does not teach the skill yet. The confirmation popup has to
    // open first, and its first button completes the purchase.
    until_step(7);
    ASSERT_NE(first<o_ui_popup_message>(), nullptr);
    press(first<o_ui_popup_message>()->button_select[0]);
    until_step(9);
    EXPECT_FALSE(run().world.exists_type<o_ui_popup>()) << "the popup closed meanwhile";
    EXPECT_EQ(re_pc_learn_skill_check(2, 0), 1);
    EXPECT_EQ(sv_get(sv_gold), 1000);
    EXPECT_EQ(caption(), x_string_pass_1(loc().LANG_TUTORIAL_SKILLM[3], name));
    tap_anywhere();
    tap_anywhere();
    ASSERT_EQ(step(), 11);
    press(w.button_category[2]);
    EXPECT_EQ(w.category, 0) << "the passive skills";
    tap_anywhere();
    ASSERT_EQ(step(), 13);
    press(w.button_category[0]);
    EXPECT_EQ(w.category, 2) << "the active skills";
    tap_anywhere();
    tap_anywhere();
    ASSERT_EQ(step(), 16);
    // The last step needs no tap; it runs out by itself within these frames and takes the overlay
    // with it.
    frames(5);
    EXPECT_EQ(runner(), nullptr);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(sv_get(sv_gold), 1000);
}

TEST_F(WindowTutorials, CharacterTwosSkillTutorialEndsAfterTheActionTab) {
    start_with_due(2, kTutorialSkillShown);
    enter(kRoomSkill);
    until_step(2);
    EXPECT_TRUE(tutorial_shown(kTutorialSkillShown));
    tap_anywhere();
    m_skill_window& w = *first<m_skill_window>();
    // Remembered before the tab press, because for character 0 the same press also picks a skill
    // and grants its price.
    const int selected = w.selected;
    press(w.button_category[1]);
    EXPECT_EQ(w.category, 1);
    EXPECT_EQ(runner(), nullptr) << "it ends at step 4";
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(sv_get(sv_gold), 1000) << "nothing granted";
    EXPECT_EQ(w.selected, selected) << "nothing picked";
    frames(2);
    tap(w.button_category[2]);
    EXPECT_EQ(w.category, 0) << "the window is usable at once";
}

// The skill tutorial of the map room presses the Skill tab; its runner
// survives the room change and its last step starts the window tutorial
// there, which the room's own starter does not start a second time.
TEST_F(WindowTutorials, TheSkillTutorialChainsIntoTheWindowTutorialAcrossTheRoomChange) {
    // One flag serves both the map room's skill tutorial and the window's. It is already set on
    // arrival in the skill room, so the window tutorial seen there comes from the chain.
    start_with_due(0, kTutorialSkillShown);
    enter(kRoomLobby);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->script, kTutorialScriptSkill);
    until_step(2);
    EXPECT_TRUE(tutorial_shown(kTutorialSkillShown)) << "set before the tab is pressed";
    EXPECT_EQ(caption(), loc().LANG_TUTORIAL_SKILL[0]);
    tap_anywhere();
    ASSERT_EQ(step(), 3);
    EXPECT_EQ(caption(), tutorial_select_prompt(loc().LANG_SKILL));
    press(first<m_bottom_panel>()->button[2]);
    ASSERT_EQ(step(), 4);
    // The id is kept because runner() finds a different runner once the chained tutorial has
    // begun.
    const eng::InstId chain = runner()->id();
    // Waits for the first runner to go, for 60 frames at most, so a broken chain fails the checks
    // below instead of looping forever.
    for (int i = 0; i < 60 && run().world.exists(chain); ++i) frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomSkill);
    EXPECT_FALSE(run().world.exists(chain));
    // Zero would mean the chain broke, and two that the room's starter had added its own.
    EXPECT_EQ(count<m_tutorial>(), 1);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->script, kTutorialScriptSkillM);
    EXPECT_EQ(step(), 1);
    until_step(2);
    EXPECT_EQ(overlays(), 1);
}

TEST_F(WindowTutorials, TheInventoryTutorialShowsEachTabAndTheExtensionButton) {
    start_with_due(0, kTutorialInvenShown);
    const int saved = saves();
    open_inventory();
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->script, kTutorialScriptInven);
    until_step(2);
    EXPECT_TRUE(tutorial_shown(kTutorialInvenShown));
    EXPECT_EQ(saves(), saved + 1);
    tap_anywhere();
    const __localize& t = loc();
    // Each tab takes two steps, a press and then a tap. For k = 2 the press is due at step 7, the
    // caption after it is entry 6, and the tap leads to step 9. After k = 3 the runner stands at
    // step 11.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string tab = x_string_pass_1(t.LANG_TUTORIAL_MSGTAB, t.LANG_SYS_ITEM[k]);
        ASSERT_EQ(step(), 3 + 2 * k);
        EXPECT_EQ(caption(), tutorial_select_prompt(tab));
        press(inven().button_category[static_cast<std::size_t>(k)]);
        EXPECT_EQ(inven().category, k);
        EXPECT_EQ(caption(), x_string_pass_1(t.LANG_TUTORIAL_INVEN[2 + 2 * k], tab));
        tap_anywhere();
    }
    ASSERT_EQ(step(), 11);
    const auto* spot = step_child<m_tutorial_sub_highlight>();
    ASSERT_NE(spot, nullptr);
    const ZuiWidget& extend = *zui_get(inven().button_inven_extend);
    EXPECT_EQ(spot->handon, 0) << "no arrow";
    EXPECT_EQ(spot->__x, extend.__dx);
    EXPECT_EQ(spot->__y, extend.__dy);
    // The spotlight is wider than the button it surrounds: a button 100 wide gets a spot of 141.4.
    EXPECT_DOUBLE_EQ(spot->__width, extend.__width * 1.414);
    // A tap on the button itself only moves on.
    tap(inven().button_inven_extend);
    EXPECT_EQ(step(), 12);
    // The step swallowed the tap, so the button's own action did not open a popup.
    EXPECT_FALSE(run().world.exists_type<o_ui_popup>());
    tap_anywhere();
    EXPECT_EQ(runner(), nullptr);
    EXPECT_EQ(overlays(), 0);
}

TEST_F(WindowTutorials, TheShopTutorialShowsEachTabAndTheReloadButton) {
    start_with_due(0, kTutorialShopShown);
    const int saved = saves();
    enter_open(kRoomShop);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->script, kTutorialScriptShop);
    until_step(2);
    EXPECT_TRUE(tutorial_shown(kTutorialShopShown));
    EXPECT_EQ(saves(), saved + 1);
    tap_anywhere();
    tap_anywhere();
    m_shop_window& w = *first<m_shop_window>();
    const __localize& t = loc();
    ASSERT_EQ(step(), 4);
    EXPECT_EQ(w.category, 0);
    // The first tab is already open, so the press changes no category, yet it must still move the
    // tutorial on.
    press(w.button_category[0]);
    EXPECT_EQ(w.category, 0) << "the tab already shown";
    EXPECT_EQ(caption(), x_string_pass_1(t.LANG_TUTORIAL_SHOP[3], t.LANG_SYS_ITEM[0]));
    tap_anywhere();
    press(w.button_category[1]);
    EXPECT_EQ(w.category, 1);
    tap_anywhere();
    ASSERT_EQ(step(), 8);
    const auto* spot = step_child<m_tutorial_sub_highlight>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->handon, 0);
    EXPECT_EQ(spot->__x, zui_get(w.button_reload_list)->__dx);
    tap_anywhere();
    // The third and fourth tabs hold consumables and scrolls.
    EXPECT_EQ(caption(),
              tutorial_select_prompt(x_string_pass_1(t.LANG_TUTORIAL_MSGTAB, t.LANG_SYS_ITEM[3])));
    // From here the name index is one above the button index: button 2 goes with name 3 and button
    // 3 with name 4, while buttons 0 and 1 come earlier in the walk.
    press(w.button_category[2]);
    EXPECT_EQ(w.category, 2);
    EXPECT_EQ(caption(), x_string_pass_1(t.LANG_TUTORIAL_SHOP[7], t.LANG_SYS_ITEM[3]));
    tap_anywhere();
    press(w.button_category[3]);
    EXPECT_EQ(w.category, 3);
    EXPECT_EQ(caption(), x_string_pass_1(t.LANG_TUTORIAL_SHOP[9], t.LANG_SYS_ITEM[4]));
    tap_anywhere();
    ASSERT_EQ(step(), 13);
    tap_anywhere();
    EXPECT_EQ(runner(), nullptr);
    EXPECT_EQ(overlays(), 0);
}

// A player's first visits of the Skill, Inventory and Shop tabs by input
// alone: each window tutorial runs to its end (each window closes only once
// its overlay is gone), and the next start reads the flags and the skill.
TEST(WindowTutorialRoad, FirstVisitsOfTheSkillInventoryAndShopTabs) {
    test::GameRunOptions o;
    o.os.display = o.os.window = {800, 480};
    test::GameRun game(o);
    game.boot_to(kRoomLobby, 0);
    // The skill, inventory and shop bits are left clear, so the first visit to each of those tabs
    // starts its tutorial.
    g2().game_tutorial = kTutorialCharacterChosen | kTutorialMapShown;
    sv_set(sv_gold, 1000);
    sv_set(sv_char_block(0) + cb_level, 5);
    re_pc_skill_default_call();
    game.frames(30);
    const std::string script = input_script("window_tutorials.input");
    // Without this check a missing script would feed no input, and the failure would only show up
    // in the later checks.
    ASSERT_FALSE(script.empty());
    game.feed(script);
    game.frames(950);
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);
    EXPECT_FALSE(game.run().world.exists_type<m_tutorial>());

    game.start();
    // The whole value is compared, so an extra flag fails the test just as a missing one does.
    EXPECT_EQ(g2().game_tutorial, kTutorialCharacterChosen | kTutorialMapShown |
                                      kTutorialSkillShown | kTutorialInvenShown |
                                      kTutorialShopShown);
    EXPECT_EQ(re_pc_learn_skill_check(2, 0), 1) << "learned in the tutorial";
    EXPECT_EQ(sv_get(sv_gold), 1000) << "on the house";
}

}  // namespace
}  // namespace vm::screens_test
