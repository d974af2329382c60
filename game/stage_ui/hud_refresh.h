#pragma once

#include "engine/core/types.h"

namespace vm {

// Points the stage interface at the actor and refreshes its gauges from the
// actor (so far the experience bar, the one gauge the HUD holds yet).
// Nothing without a stage interface.
void re_hud_set_target(eng::InstId actor);

// The experience fill from the HUD actor's experience over the experience it
// needs; nothing without a stage interface or when its actor is gone.
void re_hud_refresh_exp();

}  // namespace vm
