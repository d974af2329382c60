/*
 * Boots the game without a window and drives a small widget screen from a touch script, from a
 * click on its button to the answer of the popup that click opens. The room's creation code makes
 * a demo_screen under the root, and the screen builds its own button and label. A click reaches
 * clicked(), which opens the popup, and the popup's answer reaches answered(); both write to
 * heard, which the test reads. The script is tied to frame numbers, so the run() calls between the
 * checks must keep their lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

// A small screen as the lobby builds them: a button that asks a question and
// a label, kept in fields; clicks and answers come back to it.
class demo_screen final : public ZuiWidget {
  public:
    // Widgets are remembered by id rather than by pointer, so an id can still be compared after
    // its widget is gone.
    eng::InstId ask_button = eng::kNoone;
    eng::InstId label = eng::kNoone;
    eng::InstId question = eng::kNoone;
    std::vector<std::string> heard;

    static void events(eng::EventTable<demo_screen>& e) {
        // Clicks and answers come in as numbered user events: 0 for a button's click, 10 for a
        // popup's answer. The numbers have to match what the button callback and the popup send.
        e.user(14, &demo_screen::build);
        e.user(0, &demo_screen::clicked);
        e.user(10, &demo_screen::answered);
    }

  protected:
    void on_room_end() override { zui_destroy(*this); }

  private:
    void build() {
        auto* b = zui_create<o_ui_button>(*this, 400, 300, 0);
        b->__width = 120;
        b->__height = 50;
        b->caption = "Ask";
        // The argument is this screen's own id. It tells the callback which object gets the click,
        // and lastbutton then tells that object which button it was.
        zui_button_set_callback(*b, ui_button_callback_object, id());
        ask_button = b->id();
        auto* l = zui_create<o_ui_label>(*this, 400, 100, 0);
        l->caption = "Hello";
        label = l->id();
    }
    void clicked() {
        if (lastbutton == ask_button) {
            heard.push_back("clicked ask");
            // The popup's id is kept so that answered() can tell whether the answer belongs to
            // this question.
            question = ui_popup_message(*this, "Confirm", "Proceed?", 2, "Yes", "No", "")->id();
        }
    }
    void answered() {
        // The lookup succeeds only while the popup still exists. A popup removed too early would
        // be logged as button -1.
        const auto* p = eng::rt().world.get<o_ui_popup_message>(lastpopup);
        heard.push_back("answered " + std::to_string(lastpopup == question) + " button " +
                        std::to_string(p != nullptr ? p->button : -1));
    }
};

// Finds the first command of a kind, with any text if none is given. A miss returns cmds.size(),
// so "less than size" means found and "equal to size" means absent.
std::size_t index_of(const std::vector<eng::DrawCmd>& cmds, eng::DrawOp op,
                     const std::string& text = "") {
    for (std::size_t i = 0; i < cmds.size(); ++i)
        if (cmds[i].op == op && (text.empty() || cmds[i].text == text)) return i;
    return cmds.size();
}

// The display is 1600 x 960, which the window fit turns into an 800 x 480
// GUI: scripted touches are in display pixels, twice the GUI's.
constexpr const char* kTouches = R"(# tap "Ask" at (400, 300), then "Yes" at (346, 278)
5 touch down 0 800 600
6 touch up 0
40 touch down 0 692 556
41 touch up 0
)";

TEST(WidgetHeadlessRun, ATestRoomsWidgetsAreDrivenByScriptedTouches) {
    test::GameRunOptions options;
    options.os.display = {1600, 960};
    options.os.window = {1600, 960};
    test::GameRun game(options);
    eng::Runtime& run = game.boot();
    eng::define_type<demo_screen>("demo_screen");
    define_widget_art(run.assets);

    eng::RoomDef room;
    room.number = 200;  // above every room of the game
    room.name = "room_widget_demo";
    room.creation_code = [] {
        o_zui_main* root = zui_main();
        auto* s = zui_create<demo_screen>(*root, 0, 0, 0);
        // With zero anchors and the root's size, the screen's coordinates equal the GUI's, so a
        // child at (400, 100) is at (400, 100) in the GUI.
        s->__anchorx = 0;
        s->__anchory = 0;
        s->__width = root->__width;
        s->__height = root->__height;
    };
    ASSERT_TRUE(run.rooms.define(room));
    run.rooms.goto_room(200);
    // The room change takes effect in a frame. The script is fed only afterwards, which makes its
    // frame 0 the next one run.
    run.frame();
    ASSERT_EQ(run.rooms.current(), 200);
    game.feed(kTouches);
    auto* screen = run.world.first<demo_screen>();
    ASSERT_NE(screen, nullptr);

    run.run(5);  // frames 0-4
    auto cmds = run.recorder.commands();
    const std::size_t panel = index_of(cmds, eng::DrawOp::primitive);
    ASSERT_LT(panel, cmds.size());
    EXPECT_EQ(cmds[panel].texture.id, kSpritePanelDefault);
    // The button is placed by its centre: 400 - 120 / 2 = 340 and 300 - 50 / 2 = 275.
    EXPECT_EQ(cmds[panel].state.transform.apply(0, 0), (std::array<eng::Real, 2>{340, 275}));
    const std::size_t hello = index_of(cmds, eng::DrawOp::text, "Hello");
    ASSERT_LT(hello, cmds.size());
    EXPECT_EQ(cmds[hello].state.transform.apply(cmds[hello].x, cmds[hello].y),
              (std::array<eng::Real, 2>{400, 100}));
    EXPECT_LT(index_of(cmds, eng::DrawOp::text, "Ask"), cmds.size());
    EXPECT_TRUE(screen->heard.empty());

    run.run(2);  // the tap
    ASSERT_EQ(screen->heard, (std::vector<std::string>{"clicked ask"}));
    EXPECT_EQ(screen->lastbutton, screen->ask_button);

    // Runs frames 7 to 31, long enough for the popup to open fully before the script's second
    // touch at frame 40.
    run.run(25);  // the question opens
    cmds = run.recorder.commands();
    const std::size_t dim = index_of(cmds, eng::DrawOp::rect);
    const std::size_t frame_part = index_of(cmds, eng::DrawOp::sprite_part);
    const std::size_t question = index_of(cmds, eng::DrawOp::text, "Proceed?");
    const std::size_t yes = index_of(cmds, eng::DrawOp::text, "Yes");
    // This chain checks the drawing order from back to front. As a miss gives cmds.size(), the
    // strict comparisons and the final check on yes also prove that every one of them was drawn.
    EXPECT_LT(panel, dim);
    EXPECT_LT(dim, frame_part);
    EXPECT_LT(frame_part, question);
    EXPECT_LT(question, yes);
    ASSERT_LT(yes, cmds.size());
    EXPECT_DOUBLE_EQ(cmds[dim].alpha, 0.6);
    EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(),
                            [](const eng::DrawCmd& c) { return c.op == eng::DrawOp::sprite_part; }),
              9);
    // The popup is open at scale 1 around the GUI's centre: its frame starts
    // 16 px left of the 256 x 164 popup's left edge.
    EXPECT_EQ(cmds[frame_part].state.transform.apply(cmds[frame_part].x, cmds[frame_part].y),
              (std::array<eng::Real, 2>{272 - 16, 158 + 2}));

    // Runs frames 32 to 81, which cover the touch on frames 40 and 41 and the whole closing
    // animation.
    run.run(50);  // "Yes", then the closing
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"clicked ask", "answered 1 button 0"}));
    EXPECT_EQ(run.world.count(eng::type_of<o_ui_popup_message>()), 0);
    // The one remaining child is the demo screen, so the popup's overlay has gone as well.
    EXPECT_EQ(zui_main()->__childs, 1);
    cmds = run.recorder.commands();
    EXPECT_EQ(index_of(cmds, eng::DrawOp::sprite_part), cmds.size());
    EXPECT_LT(index_of(cmds, eng::DrawOp::text, "Hello"), cmds.size());
}

}  // namespace
}  // namespace vm::widget_test
