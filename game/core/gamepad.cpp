#include "game/core/gamepad.h"

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr int b(eng::PadButton p) {
    return static_cast<int>(p);
}
using P = eng::PadButton;

// Until a pad is chosen every slot names the right stick's press button.
constexpr int kPlaceholderButton = b(P::StickR);
constexpr int kOptionCheckPeriod = 180;

enum Bit { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

}  // namespace

// One entry per mask bit 0-12 (0 left, 1 right, 2 up, 3 down, 4 attack,
// 5 jump, 6-8 skill buttons, 9 fever with 4 and 5, 10 and 11 unused, 12 fever).
// clang-format off
const GamepadLayout kGamepadLayoutFull = {
    b(P::DpadLeft),  b(P::DpadRight), b(P::DpadUp),    b(P::DpadDown),
    b(P::Face1),     b(P::Face2),     b(P::Face3),     b(P::Face4),
    b(P::ShoulderR), b(P::ShoulderL), b(P::Select),    b(P::Start),    b(P::TriggerL)};
const GamepadLayout kGamepadLayout8 = {
    -1,              -1,              -1,              -1,
    b(P::ShoulderR), b(P::TriggerR),  b(P::ShoulderL), b(P::TriggerL),
    b(P::Face2),     b(P::Face1),     b(P::Face3),     b(P::Face4),    -1};
// clang-format on

sys_gamepad::sys_gamepad() {
    persistent = true;
}

void sys_gamepad::on_create() {
    gpcount = 0;
    gpindex = -1;
    gpprevious = 0;
    deadzone = 0.4;
    button.fill(kPlaceholderButton);
    global2& g = g2();
    g.gamepad_button = 0;
    g.gamepad_button_p = 0;
    g.gamepad_button_r = 0;
    g.gamepad_enabled = 0;
    time = 60;
}

void sys_gamepad::poll() {
    global2& g = g2();
    if (time > 0) --time;
    if (time <= 0) {
        if (g.pad_option >= 1) {
            g.gamepad_enabled = 1;
            gpcount = eng::rt().input.pad_count();
        } else {
            on_create();
        }
        time = kOptionCheckPeriod;
    }
    if (g.gamepad_enabled == 0) return;
    if (gpindex < 0) {
        choose_pad();
        return;
    }
    if (!eng::rt().input.pad_connected(gpindex)) {
        forget_pad();
        return;
    }
    build_masks();
}

// A held direction must not keep walking once its pad is gone.
void sys_gamepad::forget_pad() {
    gpindex = -1;
    global2& g = g2();
    g.gamepad_button = 0;
    g.gamepad_button_p = 0;
    g.gamepad_button_r = 0;
}

// A pad with more than 8 buttons ends the search; an 8-button pad is taken
// but a later pad of either kind replaces it.
void sys_gamepad::choose_pad() {
    const eng::Input& in = eng::rt().input;
    for (int pad = 0; pad < gpcount; ++pad) {
        if (!in.pad_connected(pad)) continue;
        const int buttons = in.pad_button_count(pad);
        if (buttons > 8) {
            gpindex = pad;
            button = kGamepadLayoutFull;
            return;
        }
        if (buttons == 8) {
            gpindex = pad;
            button = kGamepadLayout8;
        }
    }
}

void sys_gamepad::build_masks() {
    const eng::Input& in = eng::rt().input;
    global2& g = g2();
    gpprevious = g.gamepad_button;
    int held = 0, pressed = 0, released = 0;

    const eng::Real h = in.pad_axis_value(gpindex, eng::PadAxis::LeftH);
    const eng::Real v = in.pad_axis_value(gpindex, eng::PadAxis::LeftV);
    if (h > deadzone) held |= kRight;
    if (h < -deadzone) held |= kLeft;
    if (v > deadzone) held |= kDown;
    if (v < -deadzone) held |= kUp;
    for (int i = 0; i < kGamepadBits; ++i) {
        const int slot = button[static_cast<std::size_t>(i)];
        if (slot < 0) continue;
        const auto pb = static_cast<eng::PadButton>(slot);
        const int bit = 1 << i;
        if (in.pad_held(gpindex, pb)) held |= bit;
        if (bit <= kDown) continue;
        if (in.pad_pressed(gpindex, pb)) pressed |= bit;
        if (in.pad_released(gpindex, pb)) released |= bit;
    }
    // The stick and the d-pad make one direction: its edges come from the
    // two together, so a direction held on the d-pad does not read as
    // released in every tick, and the stick joining it presses nothing.
    for (int bit = kLeft; bit <= kDown; bit <<= 1) {
        if ((held & bit) != 0 && (gpprevious & bit) == 0) pressed |= bit;
        if ((held & bit) == 0 && (gpprevious & bit) != 0) released |= bit;
    }
    g.gamepad_button = held;
    g.gamepad_button_p = pressed;
    g.gamepad_button_r = released;
}

}  // namespace vm
