/*
 * Drives buttons, labels, the spinner and the dim overlay with simulated pointer input, then
 * checks callbacks, widget state and recorded draw commands. Pointer changes are fed first and a
 * frame is run afterwards, so the order of the two is part of what a case checks. Clicks arrive at
 * record_fire, which collects them in the shared g_fired, and a case that counts fires within a
 * loop has to clear it on every pass. The auto-repeat cases hold a button through hold_fires and
 * compare the frame numbers it returns with a schedule expanded by fire_frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/assets/sounds.h"
#include "game/core/frame_sync.h"
#include "game/core/sound.h"
#include "game/text/languages.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/loading.h"
#include "game/widgets/sprite.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

// Shared by the whole file because the callback is a plain function and cannot carry a pointer to
// the fixture. SetUp empties it so that fires from one test do not leak into the next.
std::vector<std::int64_t> g_fired;

void record_fire(eng::InstId /*button*/, std::int64_t argument) {
    g_fired.push_back(argument);
}

class Buttons : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        g_fired.clear();
    }
    // With the default box the button covers x 100 to 200 and y 100 to 150. The gestures rely on
    // this: (120, 120) is over it and (20, 20) is not.
    template <class T = o_zui_button>
    T* button(eng::Real x = 100, eng::Real y = 100, eng::Real w = 100, eng::Real h = 50) {
        T* b = box<T>(*root, x, y, w, h);
        zui_button_set_callback(*b, record_fire, 7);
        frame();  // drawn once, so the next frame's hit test sees it
        return b;
    }
    // Frames (from 1, the press frame) in which a held button fires.
    std::vector<int> hold_fires(int frames) {
        // Holds the pointer on the default button spot and notes the frame numbers in which
        // g_fired grew. The frame after up() is run but not noted, so a fire caused by the release
        // shows up as g_fired being longer than the returned list.
        g_fired.clear();
        std::vector<int> at;
        down(120, 120);
        for (int f = 1; f <= frames; ++f) {
            const std::size_t before = g_fired.size();
            frame();
            // Several fires within one frame would still give one entry here, while g_fired would
            // hold them all.
            if (g_fired.size() > before) at.push_back(f);
        }
        up();
        frame();
        return at;
    }
};

// Pointer steps of one gesture: each is fed, then one frame runs.
enum class Step { down_on, down_off, move_on, move_off, up, tap_on };

TEST_F(Buttons, AClickNeedsThePressAndTheReleaseOverTheButton) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int fires;
    };
    const std::vector<Case> cases = {
        {"press and release over it", {Step::down_on, Step::up}, 1},
        {"released after leaving", {Step::down_on, Step::move_off, Step::up}, 0},
        {"left and came back", {Step::down_on, Step::move_off, Step::move_on, Step::up}, 1},
        {"press began elsewhere", {Step::down_off, Step::move_on, Step::up}, 0},
        {"down and up between two frames", {Step::tap_on}, 1},
    };
    for (const Case& c : cases) {
        g_fired.clear();
        o_zui_button* b = button();
        // A frame follows every step, so the button sees the states one at a time. tap_on is the
        // exception: it feeds the press and the release before a single frame, and the click must
        // still count once.
        for (Step s : c.steps) {
            switch (s) {
                case Step::down_on:
                    down(120, 120);
                    break;
                case Step::down_off:
                    down(20, 20);
                    break;
                case Step::move_on:
                    point(120, 120);
                    break;
                case Step::move_off:
                    point(20, 20);
                    break;
                case Step::up:
                    up();
                    break;
                case Step::tap_on:
                    down(120, 120);
                    up();
                    break;
            }
            frame();
        }
        EXPECT_EQ(static_cast<int>(g_fired.size()), c.fires) << c.name;
        EXPECT_EQ(b->pressed, 0) << c.name;
        // The next case puts its button on the same spot, so the old one is destroyed and a frame
        // run before going on.
        zui_destroy(*b);
        frame();
    }
}

TEST_F(Buttons, PressedLastsFromThePressToTheReleaseAndAHiddenButtonDropsIt) {
    o_zui_button* b = button();
    down(120, 120);
    frame();
    EXPECT_EQ(b->pressed, 1);
    point(20, 20);
    frame();
    EXPECT_EQ(b->pressed, 1) << "held outside it stays pressed";
    // Hiding the button in mid-press ends the press for good. Showing it again with the pointer
    // still down and over it does not renew the press, so the later release fires nothing.
    b->__visible = 0;
    frame();
    EXPECT_EQ(b->pressed, 0);
    b->__visible = 1;
    point(120, 120);
    frame();
    up();
    frame();
    EXPECT_TRUE(g_fired.empty());
}

TEST_F(Buttons, AnEnabledChildOverTheButtonTakesThePressButALabelOrAnEmptySpriteDoesNot) {
    struct Case {
        const char* name;
        int kind;  // 0 enabled box, 1 label, 2 zero-size sprite
        int fires;
    };
    const Case cases[] = {{"enabled child", 0, 0}, {"label", 1, 1}, {"empty sprite", 2, 1}};
    for (const Case& c : cases) {
        g_fired.clear();
        // Built by hand instead of through button(), because that helper runs a frame and the
        // child has to be in place before the first one.
        o_zui_button* b = box<o_zui_button>(*root, 100, 100, 100, 50);
        zui_button_set_callback(*b, record_fire, 7);
        if (c.kind == 0) box(*b, 0, 0, 100, 50);
        if (c.kind == 1) box<o_ui_label>(*b, 0, 0, 100, 50);
        if (c.kind == 2) zui_create<o_ui_sprite>(*b, 20, 20, 0);
        frame();
        tap(120, 120);
        EXPECT_EQ(static_cast<int>(g_fired.size()), c.fires) << c.name;
        zui_destroy(*b);
        frame();
    }
}

// The schedule: gaps between fires as (gap, times) runs.
std::vector<int> fire_frames(const std::vector<std::pair<int, int>>& runs, int last_frame) {
    // Adds up the gaps into absolute frame numbers: {18, 1}, {8, 3} gives 18, 26, 34, 42. It stops
    // at the first frame past last_frame, so the last run may be given more repeats than fit.
    std::vector<int> out;
    int f = 0;
    for (auto [gap, times] : runs) {
        for (int i = 0; i < times; ++i) {
            f += gap;
            if (f > last_frame) return out;
            out.push_back(f);
        }
    }
    return out;
}

TEST_F(Buttons, AHeldAutoRepeatButtonFiresAfter18TicksAndThenEverFaster) {
    button<o_zui_button_turbo>();
    const std::vector<int> at = hold_fires(400);
    // The gap shrinks by one frame per run while the runs grow longer. The runs end at frames 18,
    // 42, 77, 119, 164, 208, 247 and 277, and from 278 on the button fires every frame.
    const std::vector<int> expected = fire_frames(
        {{18, 1}, {8, 3}, {7, 5}, {6, 7}, {5, 9}, {4, 11}, {3, 13}, {2, 15}, {1, 400}}, 400);
    EXPECT_EQ(at, expected);
    // The fires up to frame 60 are 18, 26, 34, 42, 49 and 56; the sixteenth fire falls on 119,
    // just inside the second limit.
    EXPECT_EQ(std::count_if(at.begin(), at.end(), [](int f) { return f <= 60; }), 6);
    EXPECT_EQ(std::count_if(at.begin(), at.end(), [](int f) { return f <= 120; }), 16);
    // hold_fires has already run the release frame, so an extra fire on release would make g_fired
    // the longer of the two.
    EXPECT_EQ(g_fired.size(), at.size()) << "the release after repeats fires nothing";
}

TEST_F(Buttons, AtTwoHudTicksAFrameTheRepeatsSpeedUpSooner) {
    button<o_zui_button_turbo>();
    re_set_hud_speed(120);  // the clock's delta_hud_current is 2
    const std::vector<int> at = hold_fires(100);
    // The first fire still needs 18 ticks, which is now 9 frames. The following gaps lead to 13,
    // 17, 21 and 25, then every third frame up to 49, every second up to 73, and every frame from
    // 74.
    EXPECT_EQ(at, fire_frames({{9, 1}, {4, 4}, {3, 8}, {2, 12}, {1, 100}}, 100));
}

TEST_F(Buttons, AnAutoRepeatTapFiresOnceOnReleaseUntilItsEighteenthFrame) {
    struct Case {
        int hold_frames;  // frames with the pointer down, the press frame first
        int fires_while_held;
        int fires_on_release;
    };
    // The boundary lies between 17 and 18 held frames: at 17 the release makes the fire, at 18 the
    // hold has made it and the release stays silent. Each case therefore ends with exactly one
    // fire.
    const Case cases[] = {{1, 0, 1}, {17, 0, 1}, {18, 1, 0}, {19, 1, 0}};
    for (const Case& c : cases) {
        auto* b = button<o_zui_button_turbo>();
        g_fired.clear();
        down(120, 120);
        frame(c.hold_frames);
        EXPECT_EQ(static_cast<int>(g_fired.size()), c.fires_while_held) << c.hold_frames;
        up();
        frame();
        EXPECT_EQ(static_cast<int>(g_fired.size()), c.fires_while_held + c.fires_on_release)
            << c.hold_frames;
        zui_destroy(*b);
        frame();
    }
}

TEST_F(Buttons, TheRepeatCountdownRunsOutsideAndFiresAtOnceWhenThePointerComesBack) {
    auto* b = button<o_zui_button_turbo>();
    down(120, 120);
    frame();
    point(20, 20);
    // With the press frame this makes 31 frames, well past the 18 needed. The countdown has run
    // out, but the fire is held back while the pointer is outside.
    frame(30);
    EXPECT_TRUE(g_fired.empty());
    point(120, 120);
    frame();
    // The waiting time is not paid back as several fires: coming back yields a single one, in the
    // first frame over the button.
    EXPECT_EQ(g_fired.size(), 1u);
    EXPECT_EQ(b->turboing, 1);
}

TEST_F(Buttons, ADisabledPanelButtonDrawsItsPanelFullAndItsTextsAtHalfAndNeverFires) {
    auto* b = button<o_ui_button>();
    b->caption = "Buy";
    b->__enabled = 0;
    frame();
    const auto prims = drawn(eng::DrawOp::primitive);
    ASSERT_EQ(prims.size(), 1u);
    // 22 vertices in one primitive is the full nine-part panel strip. Its alpha stays 1 while the
    // text drops to 0.5, so disabling must not fade the whole widget.
    EXPECT_EQ(prims[0].vertices.size(), 22u);
    EXPECT_EQ(prims[0].texture.id, kSpritePanelDefault);
    EXPECT_EQ(prims[0].vertices[0].alpha, 1);
    const auto texts = drawn(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].alpha, 0.5);
    tap(120, 120);
    EXPECT_TRUE(g_fired.empty());
}

TEST_F(Buttons, APanelButtonCentresItsTitleIconAndCaptionAsOneRow) {
    // 6 px a character in the 12 px font; the coin icon is 10 px wide.
    auto* b = button<o_ui_button>(0, 0, 100, 40);
    b->caption = "abcd";
    frame();
    auto texts = drawn(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 38);  // (100 - 24) / 2
    EXPECT_EQ(texts[0].y, 20);

    b->caption_title = "ab";
    b->header = 1332;
    frame();
    texts = drawn(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(texts[0].x, 27);  // (100 - 12 - 10 - 24) / 2
    // The row starts at 27 and the title takes 12 px, so the icon covers 39 to 49 and the caption
    // begins at 49. The icon's own x is 44 because it is drawn from its middle.
    EXPECT_EQ(texts[1].x, 49);
    const auto icons = drawn(eng::DrawOp::sprite);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].x, 44);
}

TEST_F(Buttons, APressedSpriteButtonDrawsDarkerAndItsOverlayAboveOrBelowTheCaption) {
    auto* b = button(0, 0, 64, 64);
    b->sprite = kSpriteButtonPrimary;
    b->oversprite = 1332;
    b->caption = "x";
    down(10, 10);
    frame();
    auto cmds = run.recorder.commands();
    // Keeps just sprites and texts, so the comparison is about their order: button image, caption,
    // overlay.
    std::vector<eng::DrawOp> ops;
    for (const auto& c : cmds)
        if (c.op == eng::DrawOp::sprite || c.op == eng::DrawOp::text) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<eng::DrawOp>{eng::DrawOp::sprite, eng::DrawOp::text,
                                             eng::DrawOp::sprite}));
    const auto sprites = drawn(eng::DrawOp::sprite);
    EXPECT_EQ(sprites[0].colour, eng::make_colour(175, 175, 175));  // 255 x (1 - 0.3125)
    EXPECT_EQ(sprites[0].x, 32);

    // Moves the overlay beneath the caption; the button image is still drawn first.
    b->overinvert = 1;
    frame();
    ops.clear();
    for (const auto& c : run.recorder.commands())
        if (c.op == eng::DrawOp::sprite || c.op == eng::DrawOp::text) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<eng::DrawOp>{eng::DrawOp::sprite, eng::DrawOp::sprite,
                                             eng::DrawOp::text}));
}

TEST_F(Buttons, TheSpinnerTurnsAtItsPivotAndSitsTwentyOnePixelsAboveItsCaption) {
    auto* spin = zui_create<o_ui_loading>(*root, 300, 200, 0);
    EXPECT_EQ(spin->caption, loc().LANG_POPUP_DEC[41]);
    // The spinner is created with a default caption, which is cleared here to check the picture
    // alone.
    spin->caption.clear();
    frame();
    auto sprites = drawn(eng::DrawOp::sprite);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].x, 0);
    EXPECT_EQ(sprites[0].y, 0);
    // The sprite is drawn at its own origin and the transform carries the position, so the
    // rotation happens about (300, 200).
    EXPECT_EQ(sprites[0].state.transform.apply(0, 0), (std::array<eng::Real, 2>{300, 200}));
    const eng::Real angle = sprites[0].angle;
    frame();
    EXPECT_EQ(drawn(eng::DrawOp::sprite)[0].angle, angle + 6);

    spin->caption = "Wait";
    frame();
    sprites = drawn(eng::DrawOp::sprite);
    const auto texts = drawn(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].y - sprites[0].y, 21);
    // With a 12 px caption the block is 52 px high and starts at -26. The text lands at 14 and the
    // sprite 21 px higher, at -7.
    EXPECT_EQ(texts[0].y, -26 + 40);  // H = 12 + 40
}

TEST_F(Buttons, ACachedLabelShowsNothingForOneFrameAfterItsCaptionChanges) {
    auto* label = zui_create<o_ui_label_surface>(*root, 100, 100, 0);
    label->caption = "Hello";
    frame();
    // The caption is drawn from a cached target. In the frame that notices a new caption nothing
    // is shown; the target appears in the frame after.
    EXPECT_TRUE(drawn(eng::DrawOp::draw_target).empty());
    frame();
    const auto targets = drawn(eng::DrawOp::draw_target);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].x, -15);  // centred: half of 30 px
    label->caption = "Bye";
    frame();
    EXPECT_TRUE(drawn(eng::DrawOp::draw_target).empty());
    frame();
    EXPECT_EQ(drawn(eng::DrawOp::draw_target).size(), 1u);
    // Read before the label is destroyed, since the check afterwards needs the target's number to
    // see that it was released with the label.
    const int target = label->caption_surface;
    zui_destroy(*label);
    EXPECT_FALSE(run.gfx.target_exists(target));
}

TEST_F(Buttons, TheDimOverlayCoversTheScreenWhereverItSitsAndRemovesItselfWhenTimed) {
    test_box* panel = box(*root, 200, 100, 100, 100);
    auto* dim = zui_create<o_ui_black>(*panel, 50, 50, -1);
    dim->image_alpha = 0.6;
    dim->alarm[0] = 3;
    // The overlay removes itself, so its id is kept for the check at the end; the pointer must not
    // be used by then.
    const eng::InstId dim_id = dim->id();
    frame();
    const auto rects = drawn(eng::DrawOp::rect);
    ASSERT_EQ(rects.size(), 1u);
    // An identity transform shows that the overlay ignores its parent's position at (200, 100) and
    // is drawn in screen coordinates.
    EXPECT_EQ(rects[0].state.transform, eng::Mat4::identity());
    EXPECT_EQ(rects[0].x2, 800);
    EXPECT_EQ(rects[0].alpha, 0.6);
    // Together with the frame above this makes three, which is what alarm[0] was set to.
    frame(2);
    EXPECT_FALSE(run.world.exists(dim_id));
    EXPECT_EQ(panel->__childs, 0);
}

TEST_F(Buttons, APressRestartsTheButtonsClickSoundAndTheReleaseIsSilent) {
    register_sounds(run);
    re_sound_load_all();
    button();
    down(120, 120);
    frame();
    up();
    // Drops the calls made by the first press, so what is recorded next belongs to the release
    // frame alone.
    run.audio.clear_calls();
    frame();
    EXPECT_TRUE(run.audio.calls().empty());
    down(120, 120);
    frame();
    ASSERT_EQ(run.audio.calls().size(), 2u);
    EXPECT_EQ(run.audio.calls()[0], "stop_sound 96");  // code 1, the interface click
    // rfind with position 0 is a prefix test: it checks that sound 96 is played and leaves the
    // remaining arguments open.
    EXPECT_EQ(run.audio.calls()[1].rfind("play 96 ", 0), 0u);
}

}  // namespace
}  // namespace vm::widget_test
