#pragma once

#include "game/widgets/zui_main.h"

namespace vm {

// The parent of the lobby's main windows (character select, stats, skills,
// inventory, shop); the frame clock runs user event 9 of every one of them
// once per HUD tick.
class parent_lobby_window : public ZuiWidget {};

}  // namespace vm
