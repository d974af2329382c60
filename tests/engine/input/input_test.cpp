/*
 * Tests input state that is gathered as events arrive and becomes visible at begin_frame. Each
 * key, button or touch has a held flag plus pressed and released edges that last one frame, so the
 * order is always events first, then begin_frame, then the checks. Virtual keys turn touches
 * inside a rectangle into an ordinary key code. InputScript feeds the same kinds of events from
 * text, one frame at a time, and reports the line at fault when the text does not parse.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using eng::Input;
using eng::MouseButton;
using eng::PadButton;

namespace {
// The three answers for one key or touch, compared as a whole so that an unexpected extra edge
// fails the test too.
struct Edges {
    bool held, pressed, released;
    friend bool operator==(const Edges&, const Edges&) = default;
};
Edges key(const Input& in, int code) {
    return {in.key_held(code), in.key_pressed(code), in.key_released(code)};
}
Edges touch(const Input& in, int i) {
    return {in.touch_held(i), in.touch_pressed(i), in.touch_released(i)};
}
// kDown is the first frame of a press, so it is held as well. kTap has both edges but is not held,
// because the key was up again before the frame began.
constexpr Edges kUp{false, false, false}, kDown{true, true, false}, kHeld{true, false, false},
    kLetGo{false, false, true}, kTap{false, true, true};
}  // namespace

TEST(Input, EdgesLastExactlyOneFrameAndReadTheSameAllFrame) {
    Input in;
    in.key_down(90);
    EXPECT_EQ(key(in, 90), kUp);  // nothing counts before the frame begins
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kDown);
    EXPECT_EQ(key(in, 90), kDown);  // a second HUD tick of the frame sees the same edge
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kHeld);
    in.key_up(90);
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kLetGo);
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kUp);

    in.key_down(eng::kKeyBack);
    in.key_up(eng::kKeyBack);  // a tap between two frames is not lost
    in.begin_frame();
    EXPECT_EQ(key(in, eng::kKeyBack), kTap);
    EXPECT_EQ(key(in, 300), kUp);  // out-of-range codes read as up
}

TEST(Input, ClearHidesWhatIsDownUntilPressedAgain) {
    Input in;
    in.key_down(32);
    in.touch_down(1, 10, 10);
    in.mouse_down(MouseButton::Right);
    // The pad must be connected first, as buttons on an empty slot are ignored.
    in.pad_connect(0, 12);
    in.pad_button_down(0, PadButton::Face1);
    in.begin_frame();
    in.clear();
    EXPECT_EQ(key(in, 32), kUp);  // this frame's edges are gone at once
    // No key_up has arrived, so the key is still physically down, yet it must go on reading as up.
    in.begin_frame();
    EXPECT_EQ(key(in, 32), kUp);
    EXPECT_EQ(touch(in, 1), kUp);
    EXPECT_FALSE(in.mouse_held(MouseButton::Right));
    EXPECT_FALSE(in.pad_held(0, PadButton::Face1));
    in.key_up(32);
    in.touch_up(1);
    in.begin_frame();
    EXPECT_EQ(key(in, 32), kUp);  // no release edge for a hidden key
    EXPECT_EQ(touch(in, 1), kUp);
    in.key_down(32);
    in.begin_frame();
    EXPECT_EQ(key(in, 32), kDown);
}

TEST(Input, MouseIsDeviceZero) {
    Input in;
    in.mouse_move(300, 200);
    in.mouse_down(MouseButton::Left);
    in.begin_frame();
    // The left button stands in for touch 0 and brings the mouse position along, so code that
    // reads touches also works with a mouse.
    EXPECT_EQ(touch(in, 0), kDown);
    EXPECT_TRUE(in.mouse_pressed(MouseButton::Left));
    EXPECT_EQ(in.touch_x(0), 300);
    EXPECT_EQ(in.mouse_y(), 200);
    in.mouse_up(MouseButton::Left);
    in.begin_frame();
    EXPECT_EQ(touch(in, 0), kLetGo);
    EXPECT_EQ(touch(in, 1), kUp);
}

TEST(Input, VirtualKeyReadsLikeAPhysicalKey) {
    // The attack strip at W = 800, a = 1: x 604..697, y from 436 on, H = 480 tall.
    Input in;
    in.set_gui_scale(0.5, 0.5);  // a 1600-pixel display under an 800-pixel GUI
    // The right edge is 604 + 93 = 697 and belongs to the strip. The next strip starts at 698,
    // which leaves a gap where 697.5 hits neither.
    const auto attack = in.add_virtual_key(604, 436, 93, 480, 88);
    const auto jump = in.add_virtual_key(698, 436, 94, 480, 90);

    // Touches arrive in display pixels: 1394 and 900 scale by 0.5 to 697 and 450 in the GUI.
    in.touch_down(2, 697 * 2, 900);  // the strip's right edge, far below the button
    in.begin_frame();
    EXPECT_EQ(key(in, 88), kDown);
    EXPECT_EQ(key(in, 90), kUp);
    in.touch_down(3, 650 * 2, 880);  // a second finger on the same key
    in.key_down(88);                 // and the keyboard's own key
    in.begin_frame();
    EXPECT_EQ(key(in, 88), kHeld);  // counts once: no second press
    in.touch_up(2);
    in.key_up(88);
    in.begin_frame();
    EXPECT_EQ(key(in, 88), kHeld);     // the other finger still holds it
    in.touch_move(3, 697.5 * 2, 880);  // into the 1-pixel gap between the strips
    in.begin_frame();
    // The last holder has left the strip, so the release comes now, although the finger is still
    // on the screen.
    EXPECT_EQ(key(in, 88), kLetGo);
    EXPECT_EQ(key(in, 90), kUp);
    in.touch_move(3, 700 * 2, 880);  // sliding onto the jump strip presses jump
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kDown);

    // Finger 3 is still on this strip. Removing it must release key 90 with a normal edge, or the
    // key would stay held with nothing to let it go.
    in.remove_virtual_key(jump);
    in.remove_virtual_key(jump);  // removing twice changes nothing
    in.remove_virtual_key(12345);
    EXPECT_EQ(in.virtual_key_count(), 1u);
    in.begin_frame();
    EXPECT_EQ(key(in, 90), kLetGo);
    EXPECT_NE(in.add_virtual_key(0, 0, 1, 1, 65), attack);  // handles are never reused
}

TEST(Input, PadsReportConnectionButtonsAndAxes) {
    Input in;
    EXPECT_EQ(in.pad_count(), 0);
    in.pad_connect(1, 8);
    in.pad_button_down(1, PadButton::TriggerR);
    in.pad_axis(1, eng::PadAxis::LeftH, -0.4);
    in.pad_button_down(0, PadButton::Face1);  // slot 0 has no pad: ignored
    in.begin_frame();
    // The count is one past the highest slot used, not the number of pads. A loop up to it reaches
    // slot 1 but has to ask pad_connected for each slot.
    EXPECT_EQ(in.pad_count(), 2);
    EXPECT_FALSE(in.pad_connected(0));
    EXPECT_EQ(in.pad_button_count(1), 8);
    EXPECT_TRUE(in.pad_pressed(1, PadButton::TriggerR));
    EXPECT_EQ(in.pad_axis_value(1, eng::PadAxis::LeftH), -0.4);
    in.begin_frame();
    EXPECT_TRUE(in.pad_held(1, PadButton::TriggerR));
    EXPECT_FALSE(in.pad_pressed(1, PadButton::TriggerR));
    // Unplugging sends no button or axis events, so the disconnect itself has to let go of the
    // trigger and centre the stick.
    in.pad_disconnect(1);
    in.begin_frame();
    EXPECT_FALSE(in.pad_held(1, PadButton::TriggerR));
    EXPECT_EQ(in.pad_axis_value(1, eng::PadAxis::LeftH), 0);
    // The count does not shrink, so the slot numbers below it stay valid to ask about.
    EXPECT_EQ(in.pad_count(), 2);
}

TEST(InputScript, FeedsEachFrameItsEvents) {
    std::string error;
    // Frames may come in any order: key 39 goes up in frame 2 on a line above its press in frame
    // 0. Comments, blank lines and a carriage return before the newline are accepted.
    const auto script = eng::InputScript::parse(
        "# walk right, then jump\n"
        "2 key up 39\n"
        "0 key down 39\r\n"
        "\n"
        "1 touch down 0 120.5 300\n"
        "1 pad connect 0 12\n"
        "1 pad down 0 face2\n"
        "1 pad axis 0 lv 0.9\n"
        "2 mouse down right\n"
        "3 app paused\n",
        &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->last_frame(), 3);
    Input in;
    for (std::int64_t f = 0; f <= 3; ++f) {
        // Applied before begin_frame, so that a line for frame f is visible in frame f and not one
        // later.
        script->apply(f, in);
        in.begin_frame();
        if (f == 0) {
            EXPECT_EQ(key(in, 39), kDown);
        }
        if (f == 1) {
            EXPECT_EQ(touch(in, 0), kDown);
            EXPECT_EQ(in.touch_x(0), 120.5);
            EXPECT_TRUE(in.pad_pressed(0, PadButton::Face2));
            EXPECT_EQ(in.pad_axis_value(0, eng::PadAxis::LeftV), 0.9);
        }
        if (f == 2) {
            EXPECT_EQ(key(in, 39), kLetGo);
            EXPECT_TRUE(in.mouse_pressed(MouseButton::Right));
        }
    }
    EXPECT_TRUE(in.app_paused());
}

TEST(InputScript, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Line numbers start at 1, and a good first line does not hide the bad second one.
    const Case cases[] = {
        {"0 key down 13\nx key down 13", "line 2: expected a frame number"},
        {"0 key down 256", "line 1: expected: key down <code 0-255>"},
        {"0 touch down 5 1 1", "line 1: expected: touch down <point 0-4> <x> <y>"},
        {"0 touch down 0 1", "line 1: expected: touch down"},
        {"0 pad down 0 shoulder", "line 1: expected: pad down <pad 0-7>"},
        {"0 jump", "line 1: unknown event \"jump\""},
        {"-1 key down 13", "line 1: expected a frame number"},
        {"5", "line 1: missing event"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::parse(c.text, &error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so a case may give
        // just the beginning of a longer message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}
