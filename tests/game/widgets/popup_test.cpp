/*
 * Steps popups through opening, answering and closing, and checks their layout, their overlay and
 * how several of them share the screen. A message popup becomes active, grows on a spring curve,
 * accepts a button, shrinks, tells its creator and then removes itself and its overlay. Message
 * popups wait for one another, whereas windows go on a stack on which just the newest is visible.
 * Timing cases call hud_tick() to advance popups without a frame; cases with taps or drawing run
 * real frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/text/languages.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/loading.h"
#include "game/widgets/sprite.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

class Popups : public WidgetTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the screen is created under root. The screen fills
        // the 800 x 480 GUI and is the creator that receives the answers.
        WidgetTest::SetUp();
        screen = box<test_screen>(*root, 0, 0, 800, 480);
    }
    // One HUD tick of every popup, without a frame.
    void hud_tick() { run.world.user_event_type(eng::type_of<o_ui_popup>(), 9); }
    o_ui_popup_message* ask(int buttons = 2) {
        return ui_popup_message(*screen, "Title", "Question?", buttons, "Yes", "No", "");
    }
    // A window popup with its overlay, as a lobby screen opens one.
    test_window* open_window(eng::Real depth) {
        // The overlay is made before the window and at the same depth, so it is drawn behind it.
        // The window is then given its id, which ties the two together.
        auto* dim = zui_create<o_ui_black>(*root, 0, 0, depth);
        auto* w = zui_create<test_window>(*root, 400, 240, depth);
        w->__width = 300;
        w->__height = 200;
        w->black = dim->id();
        return w;
    }
    bool exists(eng::InstId id) const { return run.world.exists(id); }

    test_screen* screen = nullptr;
};

TEST_F(Popups, APopupIsSizedByItsTextAndCutOffAtTheViewsWidth) {
    // Has to be set before the popups are made, because they measure their text when they are
    // created.
    g2().FONT_12 = kTestFont20;  // 10 px a character, 20 px a line
    o_ui_popup_message* narrow =
        ui_popup_message(*screen, "T", "0123456789", 1, "OK", "", "");  // 100 px wide
    // 100 px of text is too little to widen the popup beyond 256. Its height is one 20 px line
    // plus 152.
    EXPECT_EQ(narrow->__width, 256);
    EXPECT_EQ(narrow->__height, 172);
    const std::string long_line(100, 'x');
    // The # starts a second line, hence the two lines in the height below. The first line alone
    // would need 1000 px, so the width is cut to 800.
    o_ui_popup_message* wide = ui_popup_message(*screen, "T", long_line + "#two", 1, "OK", "", "");
    EXPECT_EQ(wide->__width, 800);
    EXPECT_EQ(wide->__height, 40 + 152);
    auto* label = run.world.get<o_ui_label>(wide->__child[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->__x, 400);
    EXPECT_EQ(label->__y, 64);
    EXPECT_EQ(label->caption_valign, 0);
}

TEST_F(Popups, ButtonsSitAHundredAndEightApartAroundTheMiddleOnTheirImages) {
    struct Case {
        int n;
        std::vector<eng::Real> xs;
    };
    // The middle is 256 / 2 = 128. Two buttons sit 54 to either side of it, three at 128 and 108
    // to either side.
    const Case cases[] = {{1, {128}}, {2, {74, 182}}, {3, {20, 128, 236}}};
    for (const Case& c : cases) {
        o_ui_popup_message* p = ui_popup_message(*screen, "T", "Q", c.n, "A", "B", "C");
        for (int i = 0; i < 3; ++i) {
            auto* b = run.world.get<o_ui_button>(p->button_select[static_cast<std::size_t>(i)]);
            // Slots beyond the requested number hold an id that finds no button.
            if (i >= c.n) {
                EXPECT_EQ(b, nullptr);
                continue;
            }
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->__x, c.xs[static_cast<std::size_t>(i)]) << c.n << " " << i;
            EXPECT_EQ(b->__y, p->__height - 44);
            EXPECT_EQ(b->__width, 98);
            EXPECT_EQ(b->__height, 52);
            EXPECT_EQ(b->sprite, i == 0 ? kSpriteButtonPrimary : kSpritePanelDefault);
            // The popup's own id is the callback argument, so a click goes to the popup first and
            // not straight to the creator.
            EXPECT_EQ(b->cbargument, p->id());
        }
    }
}

TEST_F(Popups, TheOpeningFollowsTheSpringCurveAndEnablesThePopupOnTheEleventhTick) {
    o_ui_popup_message* p = ask();
    auto* dim = run.world.get<o_ui_black>(p->black);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->depth, p->depth);
    EXPECT_LT(dim->id(), p->id()) << "the overlay is older, so it is drawn behind";
    // The first tick only makes the popup active and leaves its scale at 0; the curve starts on
    // the tick after.
    hud_tick();  // becomes the active one
    EXPECT_EQ(p->activate, 1);
    EXPECT_EQ(p->__scalex, 0);
    // The scale overshoots to 1.054 before settling at exactly 1. The overlay meanwhile fades in
    // evenly, for example to 0.3 on the fifth tick.
    const double curve[] = {0.430, 0.620, 0.772, 0.889, 0.973, 1.027, 1.053, 1.054, 1.035, 1.0};
    for (int k = 0; k < 10; ++k) {
        hud_tick();
        EXPECT_NEAR(p->__scalex, curve[k], 0.0005) << "tick " << k + 1;
        EXPECT_EQ(p->__enabled, 0) << "tick " << k + 1;
        EXPECT_NEAR(dim->image_alpha, 0.6 * (k + 1) / 10.0, 1e-9);
    }
    hud_tick();
    EXPECT_EQ(p->__enabled, 1);
    EXPECT_EQ(p->animate, 1);
    EXPECT_EQ(p->__scalex, 1);
}

TEST_F(Popups, TheCreatorHearsTheAnswerOnTheEleventhClosingTickWhileThePopupStillExists) {
    o_ui_popup_message* p = ask();
    // A value stored on the popup comes back with the answer, so the creator can tell what it had
    // asked about.
    p->creator_values["price"] = 1500;
    // One tick to become active, ten to open and one to be enabled. The popup takes no answer
    // before that.
    for (int k = 0; k < 12; ++k) hud_tick();
    const eng::InstId id = p->id();
    const eng::InstId overlay = p->black;
    // Stands for a click on the second button without any pointer input: the popup looks up
    // lastbutton among its own buttons and stores the index.
    p->lastbutton = p->button_select[1];
    p->event_user(0);
    EXPECT_EQ(p->opening, 0);
    EXPECT_EQ(p->button, 1);
    for (int k = 0; k < 10; ++k) hud_tick();
    // After ten closing ticks the popup has shrunk to 0.2 and the creator has heard nothing. The
    // eleventh tick sends the answer and then removes both popup and overlay.
    EXPECT_NEAR(p->__scalex, 0.2, 1e-9);
    EXPECT_TRUE(screen->answers.empty());
    hud_tick();
    ASSERT_EQ(screen->answers.size(), 1u);
    EXPECT_EQ(screen->answers[0].popup, id);
    EXPECT_EQ(screen->answers[0].button, 1);
    EXPECT_EQ(screen->answers[0].price, 1500);
    EXPECT_TRUE(screen->answers[0].popup_alive);
    EXPECT_FALSE(exists(id));
    EXPECT_FALSE(exists(overlay));
    EXPECT_EQ(root->__childs, 1) << "only the screen is left";
}

TEST_F(Popups, QuestionsAskedInOneFrameAreShownOneAfterTheOther) {
    o_ui_popup_message* p[3] = {ask(1), ask(1), ask(1)};
    const eng::InstId ids[3] = {p[0]->id(), p[1]->id(), p[2]->id()};
    // Enough frames for the first popup to be fully open. The others must not have begun: no
    // scale, and an overlay that neither dims nor takes input.
    frame(13);
    EXPECT_EQ(p[0]->__enabled, 1);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(p[i]->activate, 0);
        EXPECT_EQ(p[i]->__scalex, 0);
        auto* dim = run.world.get<o_ui_black>(p[i]->black);
        EXPECT_EQ(dim->__enabled, 0);
        EXPECT_EQ(dim->image_alpha, 0);
    }
    auto* yes = run.world.get<o_ui_button>(p[0]->button_select[0]);
    tap(*yes);
    int frames = 0;
    // The limit of 20 frames turns a popup that never closes into a failed check instead of an
    // endless loop.
    while (exists(ids[0]) && frames < 20) {
        EXPECT_EQ(p[1]->activate, 0) << "waits until the first is removed";
        frame();
        ++frames;
    }
    EXPECT_FALSE(exists(ids[0]));
    ASSERT_EQ(screen->answers.size(), 1u);
    EXPECT_EQ(screen->answers[0].popup, ids[0]);
    EXPECT_EQ(screen->answers[0].button, 0);
    // The next popup becomes active in the frame after the first has gone, and the third keeps
    // waiting behind it.
    frame();
    EXPECT_EQ(p[1]->activate, 1);
    EXPECT_EQ(p[2]->activate, 0);
}

TEST_F(Popups, APressWhileOpeningDoesNothingAndAfterThePressFurtherPressesAreIgnored) {
    o_ui_popup_message* p = ask(2);
    frame(4);  // active and a few ticks into the opening
    auto* yes = run.world.get<o_ui_button>(p->button_select[0]);
    auto* no = run.world.get<o_ui_button>(p->button_select[1]);
    // The popup is active but not yet enabled, so the tap is lost. It is not remembered for later
    // either: button stays -1.
    tap(*yes);
    EXPECT_EQ(p->opening, 1);
    EXPECT_EQ(p->button, -1);
    frame(10);
    tap(*no);
    EXPECT_EQ(p->button, 1);
    // The popup is already closing and its buttons still exist, yet the first choice stands.
    tap(*yes);
    EXPECT_EQ(p->button, 1);
    frame(20);
    ASSERT_EQ(screen->answers.size(), 1u);
    EXPECT_EQ(screen->answers[0].button, 1);
}

TEST_F(Popups, TheOverlayOfAnOpenPopupBlocksEverythingBehindIt) {
    auto* behind = box<o_zui_button>(*screen, 0, 0, 100, 100);
    zui_button_set_callback(*behind, ui_button_callback_object, screen->id());
    frame();
    ask(1);
    frame(13);
    // (50, 50) is over the button behind but outside the 256 px wide popup in the middle, so the
    // overlay alone stops the tap.
    tap(50, 50);
    EXPECT_TRUE(screen->clicked.empty());
    EXPECT_EQ(behind->__hover, 0);
}

TEST_F(Popups, ACreatorGoneBeforeTheAnswerIsNotCalledAndThePopupStillGoes) {
    o_ui_popup_message* p = ask(1);
    const eng::InstId id = p->id();
    for (int k = 0; k < 12; ++k) hud_tick();
    // The popup is not a child of its creator and outlives it, which is why p may still be used
    // below.
    zui_destroy(*screen);
    p->lastbutton = p->button_select[0];
    p->event_user(0);
    for (int k = 0; k < 11; ++k) hud_tick();
    EXPECT_FALSE(exists(id));
}

TEST_F(Popups, OnlyTheNewestWindowIsShownAndWindowsCloseInTheReverseOrder) {
    test_window* first = open_window(-1000);
    // A window is on the stack as soon as it is created, before its first tick.
    EXPECT_EQ(first->__pushed, 1);
    EXPECT_EQ(ui_popup_stack_top(), first->id());
    for (int k = 0; k < 11; ++k) hud_tick();
    EXPECT_EQ(first->__visible, 1);
    test_window* second = open_window(-1001);
    for (int k = 0; k < 11; ++k) hud_tick();
    EXPECT_EQ(g2().__popups, 2);
    // The covered window is hidden, not closed: it keeps its place on the stack and its overlay
    // stays at full strength.
    EXPECT_EQ(first->__visible, 0);
    EXPECT_EQ(second->__visible, 1);
    EXPECT_EQ(run.world.get<o_ui_black>(first->black)->image_alpha, 0.6) << "still dims";

    const eng::InstId second_id = second->id();
    // Clearing opening is enough to start the closing; no button is involved.
    second->opening = 0;
    for (int k = 0; k < 11; ++k) hud_tick();
    EXPECT_FALSE(exists(second_id));
    EXPECT_EQ(g2().__popups, 1);
    EXPECT_EQ(ui_popup_stack_top(), first->id());
    hud_tick();  // the older window ticked before the newer one left
    EXPECT_EQ(first->__visible, 1);

    const eng::InstId first_id = first->id();
    first->opening = 0;
    for (int k = 0; k < 11; ++k) hud_tick();
    EXPECT_FALSE(exists(first_id));
    EXPECT_EQ(g2().__popups, 0);
    EXPECT_EQ(ui_popup_stack_top(), eng::kNoone);
}

TEST_F(Popups, AMessagePopupOverAWindowIsInFrontOfItAndLeavesTheStackAlone) {
    test_window* window = open_window(-1000);
    for (int k = 0; k < 11; ++k) hud_tick();
    o_ui_popup_message* p = ask(1);
    for (int k = 0; k < 12; ++k) hud_tick();
    // A message popup is never pushed, so the count stays at 1 and the window beneath it remains
    // visible.
    EXPECT_EQ(g2().__popups, 1);
    EXPECT_EQ(p->__pushed, 0);
    EXPECT_EQ(p->__visible, 1);
    EXPECT_EQ(window->__visible, 1);
    EXPECT_LT(p->depth, window->depth);
    // Order among the root's children decides what is drawn later, so it is checked in addition to
    // the depth.
    const auto& kids = root->__child;
    const auto at = [&kids](eng::InstId id) { return std::find(kids.begin(), kids.end(), id); };
    EXPECT_LT(at(window->id()), at(p->id())) << "drawn after, so in front";
}

TEST_F(Popups, ARoomChangeLeavesNoStackEntryForWindowsThatWentWithTheRoom) {
    eng::RoomDef a;
    a.number = 1;
    a.name = "room_a";
    eng::RoomDef b;
    b.number = 2;
    b.name = "room_b";
    run.rooms.define(a);
    run.rooms.define(b);
    run.start(1);
    test_window* window = open_window(-1000);
    const eng::InstId id = window->id();
    for (int k = 0; k < 11; ++k) hud_tick();
    ASSERT_EQ(ui_popup_stack_top(), id);
    // The window is not closed but goes with its room, and its stack entry must go too. Otherwise
    // the window opened next would not be the single entry.
    run.rooms.goto_room(2);
    frame();
    EXPECT_FALSE(exists(id));
    EXPECT_EQ(g2().__popups, 0);
    EXPECT_EQ(ui_popup_stack_top(), eng::kNoone);
    test_window* next = open_window(-1000);
    EXPECT_EQ(ui_popup_stack_top(), next->id());
    EXPECT_EQ(g2().__popups, 1);
}

TEST_F(Popups, TheFrameAndTitleAreDrawnAroundThePopup) {
    o_ui_popup_message* p = ask(1);
    for (int k = 0; k < 12; ++k) hud_tick();
    frame();
    const auto parts = drawn(eng::DrawOp::sprite_part);
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[0].sprite, kSpriteWindowFrame);
    EXPECT_EQ(parts[0].x, -16);
    EXPECT_EQ(parts[0].y, 2);
    const auto texts = drawn(eng::DrawOp::text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Title");
    // The title is drawn twice, first in black as a shadow and then in white 2 px higher.
    EXPECT_EQ(texts[0].corners[0], eng::kBlack);
    EXPECT_EQ(texts[0].y, 28);
    EXPECT_EQ(texts[1].corners[0], eng::kWhite);
    EXPECT_EQ(texts[1].y, 26);
    const auto wings = drawn(eng::DrawOp::sprite);
    ASSERT_GE(wings.size(), 2u);
    // Works out to 128 + 13.5 + 8 = 149.5 on the right and 106.5 on the left, where the same image
    // is mirrored.
    EXPECT_EQ(wings[0].x, p->__width / 2 + 0.45 * 30 + 8);  // "Title" is 30 px
    EXPECT_EQ(wings[1].x, p->__width / 2 - 0.45 * 30 - 8);
    EXPECT_EQ(wings[1].xscale, -1);
}

TEST_F(Popups, AnUntitledWindowHasItsFrameButNoTitleWings) {
    test_window* w = open_window(-10);
    for (int k = 0; k < 12; ++k) hud_tick();
    const int wing = run.assets.find_sprite("s_ui_title_wing");
    auto wings = [&] {
        const auto sprites = drawn(eng::DrawOp::sprite);
        // Counts by sprite number, so other sprites in the frame do not disturb the result.
        return std::count_if(sprites.begin(), sprites.end(),
                             [&](const eng::DrawCmd& c) { return c.sprite == wing; });
    };
    for (const char* caption : {"", "Shop"}) {
        SCOPED_TRACE(caption);
        w->caption = caption;
        frame();
        EXPECT_EQ(drawn(eng::DrawOp::sprite_part).size(), 9u) << "the frame";
        EXPECT_EQ(wings(), caption[0] == '\0' ? 0 : 2);
    }
}

TEST_F(Popups, TheNoticeImageIsAskedOfTheEngineAndAFailureLeavesThePopupAsItWas) {
    o_ui_popup_message* p = ui_popup_message_notice(*screen, "News", "https://example.org/a.png");
    EXPECT_EQ(p->caption, loc().LANG_EVENT_NOTIFY);
    const eng::Real height = p->__height;
    // One 12 px line, the usual 152 and another 46 while the image is awaited.
    EXPECT_EQ(height, 12 + 152 + 46);
    auto* spinner = run.world.get<o_ui_loading>(p->notice_loading);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->caption.empty());
    auto* confirm = run.world.get<o_ui_button>(p->button_select[0]);
    EXPECT_EQ(confirm->caption, loc().LANG_CONFIRM);
    EXPECT_EQ(confirm->__y, height - 44);
    frame(2);  // the engine answers every address as a failed download
    // A failed download changes nothing: the height stays, the spinner keeps showing and no sprite
    // is noted in cleanup_sprite.
    EXPECT_EQ(p->__height, height);
    EXPECT_EQ(spinner->__visible, 1);
    EXPECT_EQ(p->cleanup_sprite, -1);

    o_ui_popup_message* plain = ui_popup_message_notice(*screen, "News", "short");
    // This text does not lead to an image request, so there is neither an image widget nor the
    // extra 46 px.
    EXPECT_EQ(plain->notice_image, eng::kNoone);
    EXPECT_EQ(plain->__height, 12 + 152);
}

TEST_F(Popups, ALoadedNoticeImageGrowsThePopupAroundIt) {
    o_ui_popup_message* p = ui_popup_message_notice(*screen, "News", "https://example.org/a.png");
    // Lets the failure for the original request pass first, so it cannot get mixed up with the
    // event posted below.
    frame();  // the engine's own answer to the address: a failure
    // An image request the engine did answer with an image.
    p->notice_request = 9999;
    // The request number must equal notice_request, which is how the popup recognises the answer
    // as its own.
    eng::AsyncEvent e;
    e.kind = eng::AsyncKind::image_loaded;
    e.request = 9999;
    e.status = 0;
    e.sprite = 1333;  // 100 x 60
    run.post_async(e);
    frame();
    EXPECT_EQ(p->__width, 256);
    // The 46 px kept for waiting give way to the image's 60 px plus 10, making 234. The width
    // stays at 256 because the image is only 100 px wide.
    EXPECT_EQ(p->__height, 12 + 152 + 60 + 10);
    auto* image = run.world.get<o_ui_sprite>(p->notice_image);
    EXPECT_EQ(image->sprite_index, 1333);
    EXPECT_EQ(image->__y, p->__height - 84);
    EXPECT_EQ(run.world.get<o_ui_loading>(p->notice_loading)->__visible, 0);
    EXPECT_EQ(p->cleanup_sprite, 1333);
}

}  // namespace
}  // namespace vm::widget_test
