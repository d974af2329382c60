#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the lobby windows; user event 9 is their HUD tick.
class parent_lobby_window : public eng::Instance {};

void parent_lobby_window_define_type();

}  // namespace vm
