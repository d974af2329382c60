#pragma once

#include <array>

#include "engine/core/types.h"
#include "game/stage/stage_room_parent.h"

namespace vm {

// The challenge modes' controllers. A mode run is recognised by an instance
// of sys_mode_maneger (or a child); their waves, spawns, scores and loss come
// with the modes themselves.
class sys_mode_maneger : public sys_game_parent_obj {
  public:
    // Countdowns in game ticks, -1 off. A kill sets time[11] to 1 so that
    // the mode counts its enemies again once one more game tick has passed.
    std::array<eng::Real, 12> time;

    sys_mode_maneger() { time.fill(-1); }
};
class sys_mode_survival final : public sys_mode_maneger {};
class sys_mode_defence final : public sys_mode_maneger {};

}  // namespace vm
