#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// Books gold picked up or won: while the HUD is shown the gold counter above
// the player shows the total so far and counts the amount up (made at the
// caller, or at 0, 0 without one, when there is none); gold becomes at most
// 999999; while the run is recorded the amount and one pick-up are counted.
// Saves nothing.
void re_get_coin(const eng::Instance* self, int amount);

}  // namespace vm
