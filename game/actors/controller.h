#pragma once

#include "game/data/actor_controls.h"

namespace vm {

// Drops the buffered presses: attack (and auto fire), jump, the six slot
// presses and the six held slot keys.
void re_controll_key_atkreset(VirtualController& self);

}  // namespace vm
