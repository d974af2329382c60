/*
 * Covers what the lobby rooms have in common: the tab bar with its badges, the sliding windows,
 * the back key, the top panel with gold and experience, the tip ticker and the start of due
 * tutorials. A test sets global or saved state, enters a room and counts frames, because badges,
 * slides and popups all run on tick countdowns. Pressing a tab sets the destination, slides the
 * windows out and changes the room at the end of the slide. Each room builds a new widget tree
 * under a lasting root, so widgets are looked up again after a change.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/tip_popup.h"
#include "game/items/database.h"
#include "game/screens/lobby_rooms.h"
#include "game/text/localize.h"
#include "game/tutorial/tutorial_texts.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// The bits of the Skill, Shop and Inventory rooms' own tutorials, which
// would cover those rooms.
constexpr unsigned kWindowTutorialsShown =
    kTutorialSkillShown | kTutorialShopShown | kTutorialInvenShown;

class LobbyFrame : public FrontendTest {
  protected:
    // These helpers dereference what they find, so a lobby room must have been entered first. The
    // bar belongs to the room and is replaced with it.
    m_bottom_panel& bar() { return *first<m_bottom_panel>(); }
    ZuiWidget& tab(int i) { return *zui_get(bar().button[static_cast<std::size_t>(i)]); }
    bool badge_shown(int i) {
        return zui_on(zui_get(bar().new_badge[static_cast<std::size_t>(i)])->__visible);
    }
    __localize& text() { return *first<__localize>(); }
};

TEST_F(LobbyFrame, TabsStandSixtyApartUntilACaptionIsWider) {
    boot();
    enter_open(kRoomLobby);
    // English captions are at most 9 characters (54 px): the minimum holds.
    EXPECT_EQ(bar().tab_spacing, 60);
    // The row is five spacings wide around x = 426, and tab i stands at 426 + (i - 2.5) * spacing.
    // At 60 the first is at 426 - 150 = 276; at 78 it is at 426 - 195 = 231.
    const std::vector<eng::Real> at60 = {276, 336, 396, 456, 516};
    for (int i = 0; i < kLobbyTabs; ++i) EXPECT_EQ(tab(i).__x, at60[static_cast<std::size_t>(i)]);

    // A 13-character caption is 78 px wide: every spacing takes its width.
    text().LANG_INVENTORY = "Inventory bag";
    // The width is measured when the bar is built, so the longer caption takes effect with the
    // next room.
    enter_open(kRoomShop);
    EXPECT_EQ(bar().tab_spacing, 78);
    const std::vector<eng::Real> at78 = {231, 309, 387, 465, 543};
    for (int i = 0; i < kLobbyTabs; ++i) EXPECT_EQ(tab(i).__x, at78[static_cast<std::size_t>(i)]);
}

TEST_F(LobbyFrame, TheCurrentRoomsTabIsMarkedAndCannotBePressed) {
    boot();
    struct Case {
        int room, tab;
    };
    for (Case c : {Case{kRoomLobby, 0}, Case{kRoomCharacter, 1}, Case{kRoomSkill, 2},
                   Case{kRoomInventory, 3}, Case{kRoomShop, 4}}) {
        enter_open(c.room);
        for (int i = 0; i < kLobbyTabs; ++i)
            EXPECT_EQ(zui_on(tab(i).__enabled), i != c.tab) << "room " << c.room << " tab " << i;
        // The mark is a widget of its own that has to stand at the disabled tab's x.
        ASSERT_NE(zui_get(bar().tab_mark), nullptr);
        EXPECT_EQ(zui_get(bar().tab_mark)->__x, tab(c.tab).__x);
    }
}

TEST_F(LobbyFrame, BadgesFollowTheirRulesTenTicksAfterTheBuild) {
    boot();
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing and reach the
        // state through globals.
        void (*set)();
        int badge;
    };
    const std::vector<Case> cases = {
        {"free stat points", [] { sv_set(g2().sv_char_offset + cb_free_points, 1); }, 1},
        {"skill notice", [] { g2().skill_learn_notice = 5; }, 2},
        {"a new inventory entry",
         [] {
             __database& db = database();
             db.invencount = 3;
             db.inven_rows.assign(3, InvenRow{});
             // The flag sits on the middle of three rows, so a check of just the first or last row
             // would miss it.
             db.inven_rows[1].inven_renew = 1;
         },
         3},
        {"shop notice", [] { g2().shop_notice = 1; }, 4},
    };
    for (const Case& c : cases) {
        // All cases share one boot, so every badge source is cleared first; otherwise an earlier
        // case would light a second badge.
        sv_set(g2().sv_char_offset + cb_free_points, 0);
        g2().skill_learn_notice = 0;
        g2().shop_notice = 0;
        database().invencount = 0;
        c.set();
        enter(kRoomLobby);
        // Eight frames after entering no badge may show yet, and after twelve exactly the right
        // one must.
        frames(8);
        for (int i = 1; i < kLobbyTabs; ++i) EXPECT_FALSE(badge_shown(i)) << c.what;
        frames(4);
        for (int i = 1; i < kLobbyTabs; ++i) EXPECT_EQ(badge_shown(i), i == c.badge) << c.what;
    }
}

TEST_F(LobbyFrame, ANewShopItemShowsItsTooltipOnceAndKeepsTheBadge) {
    boot();
    g2().shop_notice = 2;
    enter_open(kRoomLobby);
    EXPECT_EQ(count<sys_ui_tooltip>(), 1);
    EXPECT_EQ(first<sys_ui_tooltip>()->tooltip_string, "New Item has arrived.");
    EXPECT_EQ(first<sys_ui_tooltip>()->tooltip_color, 65280);
    // The notice steps down from 2 to 1: 2 asks for tooltip and badge, 1 for the badge alone.
    EXPECT_EQ(g2().shop_notice, 1);
    EXPECT_TRUE(badge_shown(4));
    frames(200);
    // Runs the badge check again by hand. By now the first tooltip has expired, so a count of 0
    // means that no second one was made.
    bar().event_user(6);
    EXPECT_TRUE(badge_shown(4));
    EXPECT_EQ(count<sys_ui_tooltip>(), 0);
}

TEST_F(LobbyFrame, TheSlideCurveOvershootsOnItsWayIn) {
    struct Case {
        double a, f;
    };
    // The offset is the share of the way still to go, from 1 to 0. At 0.75 it is 0.015625 - 0.03 =
    // -0.014375, so an 800 pixel slide stands 11.5 pixels beyond its resting place before it comes
    // back.
    for (Case c : {Case{0, 1}, Case{0.25, 0.421875 + 0.03}, Case{0.5, 0.125},
                   Case{0.75, 0.015625 - 0.03}, Case{1, 0}})
        EXPECT_NEAR(lobby_slide_offset(c.a), c.f, 1e-12) << c.a;
}

TEST_F(LobbyFrame, WindowsSlideInWithInputOffAndTheRoomOpensAfterTwentyTicks) {
    boot();
    enter(kRoomLobby);
    auto& lobby = *first<m_lobby>();
    auto& map = *first<m_lobby_map>();
    // Nineteen frames with input off; the twentieth, after the loop, opens the room.
    for (int n = 1; n < 20; ++n) {
        frames(1);
        EXPECT_FALSE(zui_on(lobby.__enabled)) << n;
        const double f = lobby_slide_offset(lobby.animate);
        // The opposite signs bring the map in from the left and the second window from the right,
        // both by the same curve.
        EXPECT_NEAR(map.__x, lobby.window_x_orig - 800 * f, 1e-9);
        EXPECT_NEAR(zui_get(lobby.window2)->__x, lobby.window_x_orig2 + 800 * f, 1e-9);
        // The info window hangs on the map but has to travel with the second window, not with the
        // map.
        EXPECT_EQ(zui_get(map.map_info_window)->__x, zui_get(lobby.window2)->__x);
    }
    frames(1);
    EXPECT_TRUE(zui_on(lobby.__enabled));
    EXPECT_EQ(lobby.animate, 1);

    // A windowed room's window comes down from above.
    enter(kRoomInventory);
    frames(5);
    auto& root = *first<m_inven>();
    auto* window = zui_get(root.window);
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->__y, root.window_y_orig - 656 * lobby_slide_offset(root.animate), 1e-9);
    EXPECT_EQ(root.window_y_orig, 480 / 2 - 14);
}

TEST_F(LobbyFrame, PressingATabSlidesOutAndEntersItsRoomWithoutAFade) {
    boot();
    // Marks those rooms' tutorials as shown; otherwise one would start on arrival and cover the
    // widgets pressed below.
    g2().game_tutorial |= kWindowTutorialsShown;
    enter_open(kRoomLobby);
    tap(bar().button[3]);
    EXPECT_EQ(g2().map_status, kRoomInventory);
    // An opening of 0 means closing: the slide out has begun while the room is still the old one.
    EXPECT_EQ(first<m_lobby>()->opening, 0);
    // A second tab pressed during the slide out changes nothing.
    tap(bar().button[4]);
    EXPECT_EQ(g2().map_status, kRoomInventory);
    // Counted from the release of the first press.
    int n = 2;
    // Starts at 2 for the two frames of the second tap. The room changes at 20, the length of the
    // slide, and the limit of 40 ends the loop if it does not.
    while (run().rooms.current() == kRoomLobby && n < 40) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(run().rooms.current(), kRoomInventory);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(count<sys_screen_fade_in>(), 0);
    EXPECT_NE(first<m_inven_window>(), nullptr);
    // The window's close button leads back to the Map tab.
    frames(22);
    tap(first<m_inven_window>()->button_close);
    EXPECT_EQ(g2().map_status, kRoomLobby);
}

TEST_F(LobbyFrame, TheBackKeyClosesTheTopPopupElseAsksToExit) {
    boot();
    g2().game_tutorial |= kWindowTutorialsShown;
    enter_open(kRoomInventory);
    tap(bar().button_option);
    frames(12);
    auto* options = first<m_popup_setting>();
    ASSERT_NE(options, nullptr);
    // The back key acts on the top of this stack, so the popup must be registered there before the
    // key is tried.
    EXPECT_EQ(ui_popup_stack_top(), options->id());

    press_back();
    // Closing starts at once but takes time, so the popup is gone only after the further frames.
    EXPECT_EQ(options->opening, 0);
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    frames(12);
    EXPECT_EQ(count<m_popup_setting>(), 0);

    // Only the inventory window: its close button is not a popup's.
    press_back();
    ASSERT_EQ(count<o_ui_popup_message>(), 1);
    auto* question = first<o_ui_popup_message>();
    EXPECT_EQ(question->caption, "Re-confirm");
    EXPECT_EQ(first<m_inven>()->popup_exit, question->id());
    // With the question already open, another press must neither dismiss it nor stack a second
    // one.
    press_back();
    EXPECT_EQ(count<o_ui_popup_message>(), 1);

    // Button 1 declines and button 0 confirms; just the latter requests the quit.
    answer(1);
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    EXPECT_FALSE(run().quit_requested());
    press_back();
    answer(0);
    EXPECT_TRUE(run().quit_requested());
}

TEST_F(LobbyFrame, ADisabledCloseButtonSwallowsTheBackKey) {
    boot();
    enter_open(kRoomLobby);
    tap(bar().button_tip);
    frames(12);
    auto* tip = first<m_popup_tip>();
    ASSERT_NE(tip, nullptr);
    // The key works through the popup's close button. With that disabled the popup stays open, and
    // the key is used up and does not fall through to the exit question.
    zui_get(tip->button_close)->__enabled = 0;
    press_back();
    EXPECT_EQ(tip->opening, 1);
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
}

TEST_F(LobbyFrame, GoldStaysShownAsItWasWhileATutorialRuns) {
    boot();
    enter_open(kRoomLobby);
    auto& panel = *first<o_ui_top_panel>();
    EXPECT_EQ(panel.display_gold, 5000);
    // A bare runner without a script is enough, since its existence is what holds the shown gold.
    auto* runner = run().world.create<m_tutorial>(0, 0);
    sv_set(sv_gold, 100);
    frames(3);
    EXPECT_EQ(panel.display_gold, 5000);
    // Once the runner is gone, one frame brings the display up to the stored value.
    runner->instance_destroy();
    frames(1);
    EXPECT_EQ(panel.display_gold, 100);
}

TEST_F(LobbyFrame, TheExpBarIsAsLongAsTheViewAllows) {
    struct Case {
        int display_width;
        double bar;
    };
    // The height stays at 480, so the display width alone changes the view. The bar stops growing
    // at 256 pixels: 800 and 1280 give the same length.
    for (Case c : {Case{640, 120}, Case{720, 176}, Case{800, 256}, Case{1280, 256}}) {
        boot(c.display_width);
        enter_open(kRoomLobby);
        EXPECT_EQ(first<o_ui_exp_ring>()->bar_length, c.bar) << c.display_width;
    }
}

TEST_F(LobbyFrame, EnteringTheMapShowsTheExpAtOnceAndAGainAnimates) {
    boot();
    const int block = g2().sv_char_offset;
    sv_set(block + cb_exp, 196);  // half of level 1's 393
    // The remembered value differs from the stored 196, so an entry that animated would show
    // different old and new widths.
    g2().exp_past = 0;
    enter_open(kRoomLobby);
    auto& ring = *first<o_ui_exp_ring>();
    EXPECT_EQ(ring.caption, "Lv.1 " + text().LANG_CHAR_NAME[0]);
    EXPECT_NEAR(ring.width_new, 196.0 / 393 * 256, 1e-9);
    EXPECT_EQ(ring.width_old, ring.width_new);
    sv_set(block + cb_exp, 296);
    // Refreshes the ring as a gain does. The old width stays at 196 / 393 * 256, about 127.7, the
    // new one is about 192.8, and the bar grows between them.
    ring.event_user(5);
    EXPECT_NEAR(ring.width_old, 196.0 / 393 * 256, 1e-9);
    EXPECT_NEAR(ring.width_new, 296.0 / 393 * 256, 1e-9);
    EXPECT_EQ(g2().exp_past, 296);
}

TEST_F(LobbyFrame, TheMapTabStartsTheTutorialsThatAreDueOneAtATime) {
    struct Case {
        const char* what;
        unsigned tutorial;
        int did_level_up, did_in_act;
        std::vector<int> started;
        int level_up_after, in_act_after;
        const char* stage_last;
    };
    // The tutorial value is a set of bits: 2 for the map, 4 for stats, 8 for skills and 64 for the
    // act 2 one. So 3 means the map is done, and 7 leaves skills open. Level-up and act notices
    // are cleared even when nothing starts, except in the last case, where the map tutorial goes
    // first and both notices wait.
    const std::vector<Case> cases = {
        {"first visit", 1, 0, 0, {kTutorialScriptMap}, 0, 0, "0,0,0"},
        {"map done", 3, 0, 0, {}, 0, 0, "0,0,0"},
        {"stats done, skills not", 7, 0, 0, {kTutorialScriptSkill}, 0, 0, "0,0,0"},
        {"level-up", 3, 1, 0, {kTutorialScriptStat}, 0, 0, "0,0,0"},
        {"level-up with stats done", 15, 1, 0, {}, 0, 0, "0,0,0"},
        {"act 1 finished", 3, 0, 2, {kTutorialScriptAct2nMode}, 0, 0, "0,0,5"},
        {"act 1 finished, seen", 3 | 64, 0, 2, {}, 0, 0, "0,0,0"},
        {"act 2 finished", 3, 0, 3, {}, 0, 0, "0,0,0"},
        {"act 3 finished", 3, 0, 4, {}, 0, 0, "0,0,0"},
        // A second due tutorial waits for a later refresh.
        {"first visit and a level-up", 1, 1, 2, {kTutorialScriptMap}, 1, 2, "0,0,0"},
    };
    for (const Case& c : cases) {
        boot();
        // The watch hangs on this run's world, so it must be set after each boot.
        watch_tutorials();
        global2& g = g2();
        for (int stage = 1; stage <= 6; ++stage) x_set_stage(0, 1, stage, kStageUnlocked);
        g.game_tutorial = c.tutorial;
        g.did_level_up = c.did_level_up;
        g.did_in_act = c.did_in_act;
        enter(kRoomLobby);
        EXPECT_EQ(tutorials_, c.started) << c.what;
        EXPECT_EQ(g.did_level_up, c.level_up_after) << c.what;
        EXPECT_EQ(g.did_in_act, c.in_act_after) << c.what;
        EXPECT_EQ(g.stage_last, c.stage_last) << c.what;
        // The list belongs to the fixture and outlasts a boot, so it is emptied for the next case.
        tutorials_.clear();
    }
}

TEST_F(LobbyFrame, TheRefreshStartsNoRunnerWhileOneStands) {
    boot();
    watch_tutorials();
    tutorial_script_set(kTutorialScriptMap, [](int step) {
        // One step widget that stands until the runner advances again.
        return step == 1 ? zui_create<o_ui_sprite>(*zui_main(), 0, 0, -99999)->id() : eng::kNoone;
    });
    g2().game_tutorial = 1;
    enter_open(kRoomLobby);
    EXPECT_EQ(count<m_tutorial>(), 1);
    g2().did_level_up = 1;
    // Calls the refresh directly with a level-up due. The runner still stands, so nothing starts
    // and the notice is kept for later.
    first<m_lobby>()->event_user(5);
    EXPECT_EQ(tutorials_, std::vector<int>{kTutorialScriptMap});
    EXPECT_EQ(count<m_tutorial>(), 1);
    EXPECT_EQ(g2().did_level_up, 1);
    // The script was set through a free function and not on the run, so it is taken back by hand.
    tutorial_script_set(kTutorialScriptMap, nullptr);
}

TEST_F(LobbyFrame, AReviewAskedForIsForgottenFromLevelThree) {
    boot();
    for (int level : {2, 3}) {
        // Set again for each level, since the pass before may have cleared it.
        g2().need_review = 2;
        sv_set(g2().sv_char_offset + cb_level, level);
        enter(kRoomLobby);
        EXPECT_EQ(g2().need_review, level >= 3 ? 0 : 2) << level;
    }
}

TEST_F(LobbyFrame, ALongTipStartsAtItsOwnWidthAndScrollsThroughTheBox) {
    boot();
    const std::string long_tip(100, 'x');  // 600 px, 480 at the ticker's scale 0.8
    // Fills every entry up to and including the count, so it does not matter which tip the ticker
    // picks.
    for (int k = 0; k <= text().LANG_TIP_COUNT; ++k) text().LANG_TIP[k] = long_tip;
    enter_open(kRoomLobby);
    auto& ticker = *first<m_lobby_notice>();
    EXPECT_EQ(ticker.__width, 380);
    // One step short of the end: two frames move it from -478 to -480, where the text has fully
    // left, and it starts again at 480. That is the text's own width, not the 380 of the box.
    ticker.scroll_x = -478;
    frames(2);
    EXPECT_EQ(ticker.scroll_x, 480);
    EXPECT_EQ(ticker.sub_width, 480);
    EXPECT_EQ(ticker.caption, long_tip);
    // Two pixels every second frame.
    frames(4);
    EXPECT_EQ(ticker.scroll_x, 476);
}

TEST_F(LobbyFrame, TheRoomsEndTakesTheWidgetTreeAndGivesInputBack) {
    boot();
    g2().game_tutorial |= kWindowTutorialsShown;
    enter_open(kRoomLobby);
    // Input is switched off at the root, which outlives the room, so the room's end has to switch
    // it on again or the next room could not be used.
    zui_main()->__enabled = 0;
    enter(kRoomInventory);
    EXPECT_EQ(count<m_lobby>(), 0);
    EXPECT_EQ(count<m_lobby_map>(), 0);
    EXPECT_TRUE(zui_on(zui_main()->__enabled));
    // Only the new room's tree hangs under the root.
    EXPECT_EQ(zui_main()->__childs, 1);
}

}  // namespace
}  // namespace vm::frontend_test
