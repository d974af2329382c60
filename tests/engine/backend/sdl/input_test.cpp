// SDL events into the engine's input, on SDL's dummy video driver: keys to
// the platform codes, fingers to touch points, the mouse as device 0, a
// hot-plugged (virtual) game controller, and the app's trips to the background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/input_map.h"

namespace {

using eng::PadAxis;
using eng::PadButton;

// Each test pushes SDL events and calls pump(), which drains SDL's queue into feeder, lets feeder
// write to in and then begins an input frame; the checks read in. GoogleTest builds a fresh
// fixture for each test, so feeder and in start clean, but SDL and its event queue belong to the
// whole process, which is why SetUp() empties the queue.
class SdlInput : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Must come before SDL_Init(), which picks the video driver; set later, the tests would
        // need a real display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0)
            << SDL_GetError();
    }
    void SetUp() override {
        // Events left by SDL_Init() or an earlier test would otherwise be fed into this test's
        // first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // SDL gives finger positions as fractions of the display, so the feeder needs its size:
        // (0.5, 0.25) becomes (640, 180).
        feeder.set_display_size(1280, 720);
    }
    // Through SDL's own queue, as the frame loop reads it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Everything pushed since the last pump() lands in one frame. Pressed and released hold for
    // that single frame, so a test that wants to see both edges pumps between them.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) feeder.feed(e, in);
        in.begin_frame();
    }
    // The zeroed event carries no scancode, so the feeder has to work from the key symbol alone.
    static SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    eng::sdl::InputFeeder feeder;
    eng::Input in;
};

TEST_F(SdlInput, KeysBecomeThePlatformCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // Letters and digits use their upper-case ASCII values, so SDLK_a (97) becomes 65. SDL numbers
    // keypad 0 after keypad 9, while the codes run from 96 for 0 to 105 for 9, hence both ends are
    // listed.
    const std::vector<Case> cases = {
        {SDLK_a, 65},          {SDLK_z, 90},      {SDLK_0, 48},
        {SDLK_9, 57},          {SDLK_LEFT, 37},   {SDLK_UP, 38},
        {SDLK_RIGHT, 39},      {SDLK_DOWN, 40},   {SDLK_SPACE, 32},
        {SDLK_RETURN, 13},     {SDLK_ESCAPE, 8},  {SDLK_BACKSPACE, 8},
        {SDLK_AC_BACK, 8},     {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
        {SDLK_END, 35},        {SDLK_HOME, 36},   {SDLK_INSERT, 45},
        {SDLK_KP_0, 96},       {SDLK_KP_9, 105},  {SDLK_KP_MULTIPLY, 106},
        {SDLK_KP_DIVIDE, 111}, {SDLK_F1, 112},    {SDLK_F5, 116},
        {SDLK_F6, 117},        {SDLK_F12, 123},
    };
    for (const Case& c : cases) {
        // The mapping is checked twice: directly here, then through the queue and the feeder
        // below.
        EXPECT_EQ(eng::sdl::key_code(c.key), c.code) << SDL_GetKeyName(c.key);
        push(key(SDL_KEYDOWN, c.key));
        pump();
        EXPECT_TRUE(in.key_pressed(c.code)) << SDL_GetKeyName(c.key);
        // The release also clears the way for the next row: Escape, Backspace and the back button
        // share code 8, and a code still held would not count as pressed again.
        push(key(SDL_KEYUP, c.key));
        pump();
        EXPECT_TRUE(in.key_released(c.code)) << SDL_GetKeyName(c.key);
    }
    EXPECT_EQ(eng::sdl::key_code(SDLK_MENU), 0) << "a key the game has no code for";
}

// A developer build's Escape is the tools' key (27) and nothing else; the back
// key stays on Backspace and the phone's back button.
TEST_F(SdlInput, EscapeIsTheBackKeyOrItsOwnAndOnePressIsOnlyOne) {
    struct Case {
        eng::sdl::EscapeKey escape;
        SDL_Keycode key;
        int code, other;
    };
    // In each row, code must be pressed and other must stay silent, so one key can never act as
    // both 8 and 27.
    const std::vector<Case> cases = {
        {eng::sdl::EscapeKey::back, SDLK_ESCAPE, 8, 27},
        {eng::sdl::EscapeKey::own, SDLK_ESCAPE, 27, 8},
        {eng::sdl::EscapeKey::own, SDLK_BACKSPACE, 8, 27},
        {eng::sdl::EscapeKey::own, SDLK_AC_BACK, 8, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // The mode changes while no key is down, since each round ends with a release; press and
        // release are thus translated under the same mode.
        feeder.set_escape(c.escape);
        EXPECT_EQ(eng::sdl::key_code(c.key, c.escape), c.code);
        push(key(SDL_KEYDOWN, c.key));
        pump();
        EXPECT_TRUE(in.key_pressed(c.code));
        EXPECT_FALSE(in.key_pressed(c.other));
        push(key(SDL_KEYUP, c.key));
        pump();
    }
}

TEST_F(SdlInput, KeyRepeatIsNotANewPress) {
    push(key(SDL_KEYDOWN, SDLK_x));
    pump();
    // The first pump() took the real press. This one carries SDL's repeat flag, so the key stays
    // held but gives no second edge; 'X' is the upper-case code for SDLK_x.
    push(key(SDL_KEYDOWN, SDLK_x, true));
    pump();
    EXPECT_TRUE(in.key_held('X'));
    EXPECT_FALSE(in.key_pressed('X'));
}

TEST_F(SdlInput, FingersTakeTheLowestFreeTouchPointInDisplayPixels) {
    // Points go by order of arrival and not by SDL's finger id: 1001 takes point 0 and 1002 takes
    // point 1.
    push(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    push(finger(SDL_FINGERDOWN, 1002, 0.1f, 0.9f));
    pump();
    EXPECT_TRUE(in.touch_pressed(0));
    EXPECT_TRUE(in.touch_pressed(1));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 640);
    EXPECT_DOUBLE_EQ(in.touch_y(0), 180);
    // 0.1f and 0.9f have no exact binary form, so these products are compared with a tolerance;
    // 0.5 and 0.25 are exact and are not.
    EXPECT_NEAR(in.touch_x(1), 128, 1e-3);
    EXPECT_NEAR(in.touch_y(1), 648, 1e-3);
    // The first finger lifts; a third one takes point 0 again, the second keeps 1.
    push(finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
    pump();
    EXPECT_TRUE(in.touch_released(0));
    // Finger 1003 goes down a frame after the lift, so point 0 shows a release and then a new
    // press. Its x is 0.75 * 1280 = 960, while 1002 moves to 0.2 * 1280 = 256 on point 1.
    push(finger(SDL_FINGERDOWN, 1003, 0.75f, 0.5f));
    push(finger(SDL_FINGERMOTION, 1002, 0.2f, 0.5f));
    pump();
    EXPECT_TRUE(in.touch_pressed(0));
    EXPECT_DOUBLE_EQ(in.touch_x(0), 960);
    EXPECT_NEAR(in.touch_x(1), 256, 1e-3);
    EXPECT_TRUE(in.touch_held(1));
    // Five points at most: a sixth finger is not followed.
    for (SDL_FingerID f = 2000; f < 2004; ++f) push(finger(SDL_FINGERDOWN, f, 0.1f, 0.1f));
    pump();
    // Fingers 1003 and 1002 still hold points 0 and 1, so 2000, 2001 and 2002 take points 2, 3 and
    // 4, and 2003 is the sixth.
    for (int i = 0; i < eng::kTouchCount; ++i) EXPECT_TRUE(in.touch_held(i)) << i;
}

TEST_F(SdlInput, LeftMouseIsDeviceZeroAndTouchMiceAreIgnored) {
    // The zeroed which field is not SDL_TOUCH_MOUSEID, so this counts as a real mouse. Its
    // position is already in pixels and is not scaled by the display size.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 300, m.button.y = 200;
    push(m);
    pump();
    EXPECT_TRUE(in.mouse_pressed(eng::MouseButton::Left));
    EXPECT_TRUE(in.touch_pressed(0));
    EXPECT_DOUBLE_EQ(in.mouse_x(), 300);
    EXPECT_DOUBLE_EQ(in.touch_y(0), 200);
    m.type = SDL_MOUSEBUTTONUP;
    push(m);
    // The phone's copy of a touch as a mouse event moves nothing.
    SDL_Event t{};
    t.type = SDL_MOUSEMOTION;
    // SDL marks mouse events it makes from touches with this id. Were they accepted, a finger
    // would count twice and mouse_x() would read 5 here.
    t.motion.which = SDL_TOUCH_MOUSEID;
    t.motion.x = 5, t.motion.y = 5;
    push(t);
    pump();
    EXPECT_TRUE(in.mouse_released(eng::MouseButton::Left));
    EXPECT_DOUBLE_EQ(in.mouse_x(), 300);
}

TEST_F(SdlInput, ControllerHotPlugButtonsTriggersAndSticks) {
    // With the full number of axes and buttons, the SDL_CONTROLLER_ values serve directly as the
    // virtual device's own axis and button numbers below.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    ASSERT_TRUE(in.pad_connected(0)) << "plugged in while running";
    EXPECT_EQ(in.pad_button_count(0), eng::kPadButtonCount);
    // SDL finds only opened joysticks by instance id, and nothing in the test opens one, so a
    // non-null result also shows that the feeder opened the device during pump().
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joy, nullptr);

    struct Case {
        int sdl;
        PadButton pad;
    };
    const std::vector<Case> buttons = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::Face1},
        {SDL_CONTROLLER_BUTTON_B, PadButton::Face2},
        {SDL_CONTROLLER_BUTTON_X, PadButton::Face3},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Face4},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::ShoulderL},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::ShoulderR},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::StickL},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::StickR},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    };
    for (const Case& c : buttons) {
        SDL_JoystickSetVirtualButton(joy, c.sdl, 1);
        // The setter just stores the state in the virtual device; the update turns the change into
        // events for pump() to drain.
        SDL_JoystickUpdate();
        pump();
        EXPECT_TRUE(in.pad_pressed(0, c.pad)) << c.sdl;
        SDL_JoystickSetVirtualButton(joy, c.sdl, 0);
        SDL_JoystickUpdate();
        pump();
        EXPECT_TRUE(in.pad_released(0, c.pad)) << c.sdl;
    }
    // Triggers are axes in SDL and buttons to the game.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    // SDL axes run from -32768 to 32767, so -32767 reads as about -1 and 16384 as about 0.5; the
    // 1e-3 tolerance covers dividing by either 32767 or 32768.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, 16384);
    SDL_JoystickUpdate();
    pump();
    EXPECT_TRUE(in.pad_pressed(0, PadButton::TriggerR));
    EXPECT_FALSE(in.pad_held(0, PadButton::TriggerL));
    EXPECT_NEAR(in.pad_axis_value(0, PadAxis::LeftH), -1, 1e-3);
    EXPECT_NEAR(in.pad_axis_value(0, PadAxis::LeftV), 0.5, 1e-3);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    pump();
    EXPECT_FALSE(in.pad_connected(0)) << "unplugged while running";
}

TEST_F(SdlInput, BackgroundAndForegroundAreTheAppPausedStateWithASaveHook) {
    int saves = 0;
    feeder.set_background_hook([&] { ++saves; });
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    push(e);
    // Both background events arrive in one frame and still make one trip, so the hook runs once.
    e.type = SDL_APP_DIDENTERBACKGROUND;
    push(e);
    pump();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(in.app_paused());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    push(e);
    pump();
    EXPECT_FALSE(in.app_paused());
    EXPECT_EQ(saves, 1);
}

// A desktop has no app events: a minimised window, or one without the
// focus, is the app in the background; the save hook runs once per trip.
TEST_F(SdlInput, AMinimisedOrUnfocusedWindowIsTheAppInTheBackground) {
    int saves = 0;
    feeder.set_background_hook([&] { ++saves; });
    // Window events share one SDL type; what happened is in the window.event field.
    auto window = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    };
    // Minimising usually takes the focus too, so two causes arrive together and must count as one
    // trip with one save.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_TRUE(in.app_paused());
    EXPECT_EQ(saves, 1);
    // The two causes are tracked apart: restoring clears the first, and the app stays paused until
    // the focus returns as well.
    window(SDL_WINDOWEVENT_RESTORED);
    pump();
    EXPECT_TRUE(in.app_paused()) << "restored but still without the focus";
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    EXPECT_FALSE(in.app_paused());

    // Losing the focus is enough by itself, and as the app had come back, this is a new trip with
    // a second save.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_TRUE(in.app_paused());
    EXPECT_EQ(saves, 2);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // An unrelated window event must neither pause the app again nor save.
    window(SDL_WINDOWEVENT_MOVED);
    pump();
    EXPECT_FALSE(in.app_paused());
    EXPECT_EQ(saves, 2);
}

}  // namespace
