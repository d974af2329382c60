/*
 * Plays short scripts of tap, press and wait steps and checks when a runner moves on, what reaches
 * the screen below and when the runner removes itself. start() stores the steps in a script's
 * table and then starts the runner; the registered script function hands that table and a step
 * number to tutorial_play, which answers the id of the step's widget. A press step finds its
 * control through g_target, which screen_button() sets, so that has to happen before the step
 * begins. The last two tests check the caption boxes and the spotlight's shape.
 */
#include "game/tutorial/tutorial_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/button.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

// Script numbers of the tests' own, far past the game's.
constexpr int kScriptA = 9001;
// A second number lets two runners with different steps be alive at the same time.
constexpr int kScriptB = 9002;

// The control a press step of these tests names.
eng::InstId g_target = eng::kNoone;
// kPress is a compile-time constant, so it holds this function instead of an id; the button it
// stands for is made only while a test runs.
eng::InstId target_control() {
    return g_target;
}

constexpr TutorialStep kTap{TutorialStepKind::tap};
constexpr TutorialStep kPress{.kind = TutorialStepKind::press, .target = target_control};
constexpr TutorialStep kWait2{.kind = TutorialStepKind::wait, .delay = 2};

// The table each test script plays.
std::vector<TutorialStep>& table(int script) {
    // Static, because the steps are read again whenever a runner moves on, long after start() has
    // returned. Refilling a table while a runner of that script is alive changes that runner's
    // remaining steps too.
    static std::vector<TutorialStep> a, b;
    return script == kScriptA ? a : b;
}
eng::InstId script_a(int step) {
    return tutorial_play(table(kScriptA), step);
}
eng::InstId script_b(int step) {
    return tutorial_play(table(kScriptB), step);
}

class TutorialSteps : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tutorial_script_set(kScriptA, script_a);
        tutorial_script_set(kScriptB, script_b);
        g_target = eng::kNoone;
    }
    void TearDown() override {
        // Takes back what SetUp registered, so that neither number leads to these scripts after
        // the test.
        tutorial_script_set(kScriptA, nullptr);
        tutorial_script_set(kScriptB, nullptr);
    }
    // Starts a runner on the script playing the steps; answers it.
    m_tutorial* start(int script, std::vector<TutorialStep> steps) {
        // The table must be filled first: tutorial_start already makes the first step, and tests
        // read stepobject straight after start().
        table(script) = std::move(steps);
        tutorial_start(script);
        m_tutorial* newest = nullptr;
        run.world.for_each<m_tutorial>([&](m_tutorial& r) {
            // Matched by script number, as a runner of the other script may be alive as well.
            if (r.script == script) newest = &r;
        });
        return newest;
    }
    int runners() const {
        int n = 0;
        run.world.for_each<m_tutorial>([&](m_tutorial&) { ++n; });
        return n;
    }
    // A screen with one button, which carries a badge child.
    o_zui_button* screen_button() {
        screen = box<test_screen>(*root, 0, 0, 800, 480, 10);
        auto* b = box<o_zui_button>(*screen, 300, 200, 100, 50);
        // Clicks go to the screen, whose clicked list records the id of the control they came
        // from.
        zui_button_set_callback(*b, ui_button_callback_object, screen->id());
        badge = box(*b, 10, 10, 20, 20)->id();
        // The button needs one drawn frame: a press step places its copy by the target's drawn
        // position, __dx and __dy.
        frame();
        g_target = b->id();
        return b;
    }
    test_screen* screen = nullptr;
    eng::InstId badge = eng::kNoone;
};

TEST_F(TutorialSteps, ATapCountsOnlyWhenThePressBeganOnTheSameWidget) {
    // A press and release over the tap widget ends its step.
    m_tutorial* r = start(kScriptA, {kTap, kTap});
    frame();
    tap(400, 240);
    // step is already 1 while the first step is showing, so 2 means that the second tap is now
    // awaited, not that both are done.
    EXPECT_EQ(r->step, 2);

    // A finger put down during a wait and lifted over the next tap widget does nothing.
    r = start(kScriptB, {kWait2, kTap});
    const eng::InstId second = r->id();
    down(400, 240);
    frame(3);
    // The wait is over and the tap widget is up, with the finger still down from before it
    // existed.
    ASSERT_EQ(r->step, 2);
    up();
    frame();
    EXPECT_EQ(r->step, 2);
    tap(400, 240);
    EXPECT_FALSE(run.world.exists(second)) << "a fresh tap ends it";
}

TEST_F(TutorialSteps, OnlyTheCopiedControlCanBePressedAndItsClickReachesTheOwner) {
    o_zui_button* target = screen_button();
    target->caption = "at copy time";
    m_tutorial* r = start(kScriptA, {kPress});
    // Ids are kept because the press destroys the runner and the copy; afterwards the world can be
    // asked about an id, but the pointers must not be used.
    const eng::InstId runner = r->id();
    const eng::InstId step = r->stepobject;
    frame(5);
    auto* w = run.world.get<m_tutorial_action_button>(step);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->__childs, 2) << "the copy and its spotlight";
    o_zui_button* copy = nullptr;
    // The order of the two children is not relied on: the one that is an o_zui_button is the copy,
    // and the lookup by type gives null for the spotlight.
    for (int i = 0; i < w->__childs; ++i)
        if (auto* c = run.world.get<o_zui_button>(w->__child[static_cast<std::size_t>(i)]))
            copy = c;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id(), target->id());
    EXPECT_EQ(copy->__childs, 0) << "drawn without the target's children";
    EXPECT_EQ(copy->__x, target->__dx);
    EXPECT_EQ(copy->__y, target->__dy);
    EXPECT_EQ(w->callback, screen->id());
    // The copy takes its caption once. A later change to the target must not show up in it.
    target->caption = "changed later";
    frame();
    EXPECT_EQ(copy->caption, "at copy time");

    // Anywhere else nothing is pressed.
    tap(50, 50);
    tap(600, 400);
    EXPECT_TRUE(screen->clicked.empty());
    EXPECT_EQ(r->step, 1);

    const eng::InstId copy_id = copy->id();
    tap(*copy);
    // The screen is given the target's id, not the copy's, so its handler cannot tell this click
    // from an ordinary one.
    EXPECT_EQ(screen->clicked, std::vector<eng::InstId>{target->id()}) << "as its own control";
    EXPECT_FALSE(run.world.exists(runner));
    EXPECT_FALSE(run.world.exists(copy_id));
    EXPECT_TRUE(run.world.exists(target->id()));
    EXPECT_TRUE(run.world.exists(badge)) << "the copy never owned the badge";
}

TEST_F(TutorialSteps, APressStepWhoseControlCannotBePressedEndsItsRunner) {
    struct Case {
        const char* name;
        bool exists, enabled, visible;
    };
    // Each case breaks a single condition. For the missing one the button is still built, but
    // target_control() answers kNoone.
    for (const Case c : {Case{"missing", false, true, true}, Case{"disabled", true, false, true},
                         Case{"hidden", true, true, false}}) {
        SCOPED_TRACE(c.name);
        o_zui_button* target = screen_button();
        target->__enabled = c.enabled;
        target->__visible = c.visible;
        if (!c.exists) g_target = eng::kNoone;
        // The tap after the press makes the difference visible: a runner that merely skipped the
        // press would still be alive, waiting on the tap.
        m_tutorial* r = start(kScriptA, {kPress, kTap});
        const eng::InstId runner = r->id();
        const eng::InstId step = r->stepobject;
        frame(5);
        EXPECT_FALSE(run.world.exists(runner));
        EXPECT_FALSE(run.world.exists(step)) << "no overlay is left";
        zui_destroy(*screen);
    }
}

TEST_F(TutorialSteps, AWaitLastsItsDelayAndAtLeastTwoFrames) {
    // Pairs of delay and frames: a delay of 1 still takes 2 frames, and from 2 on the two numbers
    // agree.
    for (const auto [delay, frames] : {std::array{1, 2}, {2, 2}, {5, 5}, {45, 45}}) {
        SCOPED_TRACE(delay);
        m_tutorial* r = start(kScriptA, {{.kind = TutorialStepKind::wait, .delay = delay}});
        const eng::InstId id = r->id();
        int n = 0;
        // The bound of 100 turns a wait that never ends into a failed comparison instead of a
        // hanging test.
        while (run.world.exists(id) && n < 100) {
            frame();
            ++n;
        }
        EXPECT_EQ(n, frames);
    }
}

TEST_F(TutorialSteps, TwoRunnersAdvanceOnOneTapAndThePressBehindIsSkipped) {
    screen_button();
    // Started first, so the other runner's tap widget lies over its press step.
    m_tutorial* behind = start(kScriptB, {kPress, kTap});
    m_tutorial* front = start(kScriptA, {kTap, kTap});
    frame(5);
    // Away from the button. The one tap ends both current steps, and the press step is passed
    // without its control being clicked.
    tap(50, 50);
    EXPECT_EQ(front->step, 2);
    EXPECT_EQ(behind->step, 2);
    EXPECT_TRUE(screen->clicked.empty());
    EXPECT_EQ(runners(), 2);
}

TEST_F(TutorialSteps, ARunnerAndItsStepOutliveARoomChange) {
    eng::RoomDef next;
    next.number = 201;
    next.name = "room_next";
    ASSERT_TRUE(run.rooms.define(next));
    m_tutorial* r =
        start(kScriptA, {{.kind = TutorialStepKind::wait, .delay = 45},
                         {.kind = TutorialStepKind::tap, .caption = TutorialCaption::bottom}});
    const eng::InstId runner = r->id();
    const eng::InstId wait = r->stepobject;
    frame(5);
    run.rooms.goto_room(201);
    // goto_room only asks for the change; the frame carries it out, so current() is read after it.
    frame();
    ASSERT_EQ(run.rooms.current(), 201);
    ASSERT_TRUE(run.world.exists(runner));
    EXPECT_TRUE(run.world.exists(wait));
    EXPECT_NE(std::find(root->__child.begin(), root->__child.end(), wait), root->__child.end())
        << "still under the root";
    // With the 5 frames before the change and the 1 across it, 51 have run, enough for the delay
    // of 45. The tap step that follows waits for a touch, so extra frames do not matter.
    frame(45);
    EXPECT_EQ(r->step, 2) << "its wait ended in the new room";
    tap(400, 240);
    EXPECT_FALSE(run.world.exists(runner));
}

TEST(TutorialCaptionLayout, TheBoxesGrowWithTheirText) {
    struct Case {
        TutorialCaption kind;
        TutorialCaptionLayout want;
    };
    // An 800 x 480 view and a caption 40 px high.
    for (const Case& c : {
             // Fields run x1, y1, x2, y2, rounded, alpha, text_x, text_y. The 40 px caption gets a
             // box 80 px high, 10 px off the edge: at the bottom 480 - 10 = 470 and 470 - 80 =
             // 390, with the text at the middle, 430.
             Case{TutorialCaption::full, {0, 0, 800, 480, false, 0.775, 400, 240}},
             Case{TutorialCaption::bottom, {10, 390, 790, 470, true, 0.9, 400, 430}},
             Case{TutorialCaption::top, {10, 10, 790, 90, true, 0.9, 400, 50}},
         }) {
        const TutorialCaptionLayout l = tutorial_caption_layout(c.kind, 800, 480, 40);
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Compared as one list, so a failure prints the seven numbers together.
        EXPECT_EQ((std::vector<eng::Real>{l.x1, l.y1, l.x2, l.y2, l.alpha, l.text_x, l.text_y}),
                  (std::vector<eng::Real>{c.want.x1, c.want.y1, c.want.x2, c.want.y2, c.want.alpha,
                                          c.want.text_x, c.want.text_y}));
        EXPECT_EQ(l.rounded, c.want.rounded);
    }
}

TEST_F(TutorialSteps, TheSpotlightEasesFromTwiceItsHoleToRest) {
    struct Case {
        eng::Real animate, hole, alpha;
    };
    // The three points lie on hole = 2 - animate and alpha = animate / 2; at 0.5 that gives 1.5
    // and 0.25.
    for (const Case c : {Case{0, 2, 0}, Case{0.5, 1.5, 0.25}, Case{1, 1, 0.5}}) {
        const TutorialSpotlightShape s = tutorial_spotlight_shape(c.animate);
        EXPECT_DOUBLE_EQ(s.hole, c.hole) << c.animate;
        EXPECT_DOUBLE_EQ(s.alpha, c.alpha) << c.animate;
    }
    // One HUD tick a frame: it settles after 13 frames and stays there.
    auto* spot = zui_create<m_tutorial_sub_highlight>(*root, 400, 240, 0);
    frame(12);
    EXPECT_LT(spot->animate, 1);
    frame(5);
    // 17 frames have run by now, more than it needs, so exactly 1 shows that the value stops there
    // instead of growing on.
    EXPECT_EQ(spot->animate, 1);
}

}  // namespace
}  // namespace vm::widget_test
