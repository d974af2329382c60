/*
 * Checks how sys_gamepad turns a simulated controller into three bit masks in the global record:
 * held, newly pressed and released. Tests change the pad through run.input, fire the object's user
 * event 0 as one tick, then read the masks back. A countdown in the object decides when the option
 * and the connected slots are looked at, and a pad chosen by such a check gives its first masks
 * one tick later. Tests therefore run a check and poll once more before they expect input.
 */
#include "game/core/gamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"

namespace vm {
namespace {

using P = eng::PadButton;

class Gamepad : public ::testing::Test {
  protected:
    void SetUp() override {
        // The record has to exist before the option is written into it, and the option is on
        // before the first tick so that a check can choose a pad.
        global2_create();
        g2().pad_option = 1;
        pad = run.world.create<sys_gamepad>(0, 0);
    }
    // One HUD tick in a fresh frame of input.
    void poll() {
        run.input.begin_frame();
        pad->event_user(0);
    }
    // Runs the option check in the next poll.
    void check_now() {
        // With the countdown at 1 the next tick reaches the check, so a test need not wait out the
        // 60 ticks after creation or the 180 between later checks.
        pad->time = 1;
        poll();
    }
    // The masks live in the global record and not in the pad object, so all three readers go
    // through g2().
    int held() const { return g2().gamepad_button; }
    int pressed() const { return g2().gamepad_button_p; }
    int released() const { return g2().gamepad_button_r; }

    eng::Runtime run;
    sys_gamepad* pad = nullptr;
};

TEST_F(Gamepad, CreationStateAndTheOptionCheckEvery180Ticks) {
    EXPECT_EQ(pad->gpindex, -1);
    EXPECT_EQ(pad->deadzone, 0.4);
    EXPECT_EQ(pad->time, 60);
    for (int slot : pad->button) EXPECT_EQ(slot, static_cast<int>(P::StickR));
    run.input.pad_connect(0, 12);
    run.input.pad_button_down(0, P::Face1);
    // These 59 ticks take the countdown from 60 to 1, which is why nothing is switched on yet.
    for (int t = 1; t < 60; ++t) poll();
    EXPECT_EQ(g2().gamepad_enabled, 0);
    poll();  // the 60th tick checks the option; no masks in the tick a pad is chosen
    EXPECT_EQ(g2().gamepad_enabled, 1);
    EXPECT_EQ(pad->gpcount, 1);
    EXPECT_EQ(pad->gpindex, 0);
    EXPECT_EQ(held(), 0);
    poll();
    EXPECT_EQ(held(), 16);
    // Switched off: the masks stay until the next check, 180 ticks later.
    g2().pad_option = 0;
    // The check set the countdown to 180 and the poll above took it to 179. These 178 ticks bring
    // it to 1, still without a check, and the single poll after them reaches it.
    for (int t = 1; t < 179; ++t) poll();
    EXPECT_EQ(held(), 16);
    poll();
    EXPECT_EQ(g2().gamepad_enabled, 0);
    EXPECT_EQ(pad->gpindex, -1);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(pad->time, 180);
}

TEST_F(Gamepad, WithTheOptionOnAndNoPadEveryMaskStaysZero) {
    check_now();
    EXPECT_EQ(g2().gamepad_enabled, 1);
    for (int t = 0; t < 5; ++t) poll();
    EXPECT_EQ(pad->gpindex, -1);
    EXPECT_EQ(held() | pressed() | released(), 0);
}

TEST(GamepadChoice, ThePadIsChosenByButtonCount) {
    struct Case {
        std::vector<int> buttons;  // per slot; 0 = not connected
        int chosen;
        const GamepadLayout* layout;
    };
    // A pad with 12 or 16 buttons is preferred over one with 8, and 6 or 7 buttons are not
    // accepted. Between two 8-button pads slot 1 wins, while {16, 12} stays with slot 0.
    const Case cases[] = {
        {{8, 12}, 1, &kGamepadLayoutFull}, {{8, 8}, 1, &kGamepadLayout8},
        {{12, 8}, 0, &kGamepadLayoutFull}, {{16, 12}, 0, &kGamepadLayoutFull},
        {{0, 8}, 1, &kGamepadLayout8},     {{6, 7}, -1, nullptr},
    };
    for (const Case& c : cases) {
        eng::Runtime r;
        global2_create();
        g2().pad_option = 1;
        auto* p = r.world.create<sys_gamepad>(0, 0);
        for (std::size_t s = 0; s < c.buttons.size(); ++s) {
            r.input.pad_connect(static_cast<int>(s), c.buttons[s] > 0 ? c.buttons[s] : 8);
            // A count of 0 means the slot was connected with 8 buttons and then removed, so the
            // choice must skip a slot that held a usable pad before.
            if (c.buttons[s] == 0) r.input.pad_disconnect(static_cast<int>(s));
        }
        p->time = 1;
        p->event_user(0);
        EXPECT_EQ(p->gpindex, c.chosen) << c.buttons[0] << " " << c.buttons[1];
        if (c.layout != nullptr) {
            EXPECT_EQ(p->button, *c.layout);
        }
    }
}

TEST_F(Gamepad, EachButtonSetsItsBitHeldPressedAndReleased) {
    struct Case {
        int pad_buttons;
        P button;
        int bit;  // 0: no bit
    };
    // The same button can mean different bits on the two layouts: ShoulderR is 256 with 12 buttons
    // and 16 with 8. A button without a bit must leave all the masks at 0.
    const Case cases[] = {
        {12, P::DpadLeft, 1},    {12, P::DpadRight, 2}, {12, P::DpadUp, 4},
        {12, P::DpadDown, 8},    {12, P::Face1, 16},    {12, P::Face2, 32},
        {12, P::Face3, 64},      {12, P::Face4, 128},   {12, P::ShoulderR, 256},
        {12, P::ShoulderL, 512}, {12, P::Select, 1024}, {12, P::Start, 2048},
        {12, P::TriggerL, 4096}, {12, P::TriggerR, 0},  {8, P::ShoulderR, 16},
        {8, P::TriggerR, 32},    {8, P::ShoulderL, 64}, {8, P::TriggerL, 128},
        {8, P::Face2, 256},      {8, P::Face1, 512},    {8, P::Face3, 1024},
        {8, P::Face4, 2048},     {8, P::DpadLeft, 0},   {8, P::Start, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pad_buttons << " buttons, button " << static_cast<int>(c.button));
        run.input.pad_connect(0, c.pad_buttons);
        // Dropping the chosen index makes the next check choose afresh, so the layout fits this
        // case's button count.
        pad->gpindex = -1;
        check_now();
        poll();
        EXPECT_EQ(held() | pressed() | released(), 0);
        run.input.pad_button_down(0, c.button);
        poll();
        EXPECT_EQ(held(), c.bit);
        EXPECT_EQ(pressed(), c.bit);
        // A second tick with the button still down separates the masks: held keeps the bit, while
        // pressed lasts one tick. Released is tested the same way below.
        poll();
        EXPECT_EQ(held(), c.bit);
        EXPECT_EQ(pressed(), 0);
        run.input.pad_button_up(0, c.button);
        poll();
        EXPECT_EQ(held(), 0);
        EXPECT_EQ(released(), c.bit);
        poll();
        EXPECT_EQ(released(), 0);
    }
}

TEST_F(Gamepad, TheLeftStickCountsOnlyBeyondTheDeadZone) {
    struct Case {
        eng::PadAxis axis;
        eng::Real value;
        int bit;
    };
    // The comparison is strict: 0.4 equals the dead zone and gives nothing, while 0.41 gives 2 and
    // -0.41 gives 1.
    const Case cases[] = {
        {eng::PadAxis::LeftH, 0.4, 0},  {eng::PadAxis::LeftH, -0.4, 0},
        {eng::PadAxis::LeftH, 0.41, 2}, {eng::PadAxis::LeftH, -0.41, 1},
        {eng::PadAxis::LeftV, 0.5, 8},  {eng::PadAxis::LeftV, -1, 4},
        {eng::PadAxis::RightH, 1, 0},   {eng::PadAxis::LeftV, 0.4, 0},
    };
    // An 8-button pad has no d-pad bits, but the stick works on any pad.
    run.input.pad_connect(0, 8);
    check_now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        run.input.pad_axis(0, c.axis, c.value);
        poll();
        EXPECT_EQ(held(), c.bit);
        EXPECT_EQ(pressed(), c.bit);
        run.input.pad_axis(0, c.axis, 0);
        poll();
        EXPECT_EQ(released(), c.bit);
    }
}

TEST_F(Gamepad, StickAndDpadMakeOneDirection) {
    run.input.pad_connect(0, 12);
    check_now();
    run.input.pad_button_down(0, P::DpadLeft);
    run.input.pad_axis(0, eng::PadAxis::LeftH, -1);
    poll();
    // Both inputs mean left and share bit 1. Adding them would give 2, the bit for right, so they
    // have to merge into one.
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(pressed(), 1);
    for (int t = 0; t < 3; ++t) {
        poll();
        EXPECT_EQ(held(), 1);
        EXPECT_EQ(pressed() | released(), 0);
    }
    // The stick lets go while the d-pad holds: still held, nothing released.
    run.input.pad_axis(0, eng::PadAxis::LeftH, 0);
    poll();
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(released(), 0);
    // The stick joins a held d-pad: no second press.
    run.input.pad_axis(0, eng::PadAxis::LeftH, -1);
    poll();
    EXPECT_EQ(pressed(), 0);
    run.input.pad_button_up(0, P::DpadLeft);
    run.input.pad_axis(0, eng::PadAxis::LeftH, 0);
    poll();
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(released(), 1);
}

TEST_F(Gamepad, ADisconnectedPadClearsTheMasksAndIsSearchedAgain) {
    run.input.pad_connect(0, 12);
    check_now();
    run.input.pad_button_down(0, P::DpadRight);
    poll();
    EXPECT_EQ(held(), 2);
    run.input.pad_disconnect(0);
    // Direction 2 was held until now, yet losing the pad reports no release: all three masks drop
    // to 0 at once.
    poll();
    EXPECT_EQ(pad->gpindex, -1);
    EXPECT_EQ(held() | pressed() | released(), 0);
    run.input.pad_connect(0, 12);
    check_now();  // the next check counts the slots again
    EXPECT_EQ(pad->gpindex, 0);
}

}  // namespace
}  // namespace vm
