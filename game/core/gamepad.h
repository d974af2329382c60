#pragma once

#include <array>

#include "engine/world/instance.h"

namespace vm {

inline constexpr int kGamepadBits = 13;
// Pad slot behind a mask bit; -1 adds nothing.
using GamepadLayout = std::array<int, kGamepadBits>;

// The button layouts by the chosen pad's button count (engine PadButton
// numbers): pads with more than 8 buttons, and pads with exactly 8.
extern const GamepadLayout kGamepadLayoutFull;
extern const GamepadLayout kGamepadLayout8;

// The gamepad poller: turns the first suitable pad into the held, pressed and
// released masks of global2, once per HUD tick while the gamepad option is on.
class sys_gamepad final : public eng::Instance {
  public:
    sys_gamepad();

    int gpcount = 0;
    int gpindex = -1;
    int gpprevious = 0;
    eng::Real deadzone = 0.4;
    GamepadLayout button{};
    // HUD ticks to the next option check.
    int time = 60;

    static void events(eng::EventTable<sys_gamepad>& e) { e.user(0, &sys_gamepad::poll); }

  protected:
    void on_create() override;

  private:
    // One poll.
    void poll();
    void forget_pad();
    void choose_pad();
    void build_masks();
};

}  // namespace vm
