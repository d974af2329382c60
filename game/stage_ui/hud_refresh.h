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

// The potion buttons' counts from the stage's potion allowances; nothing
// without a stage interface or when the actor it controls is gone.
void re_hud_refresh_item();

// The HP (SP) fill from the HUD actor's HP over max HP (SP over max SP): the
// lag bar keeps the larger old width, and a change flashes the gauge for 5
// frames. Nothing without a stage interface or when its actor is gone. The
// automatic potion request and the SP tint of the skill buttons come with
// the rest of the HUD.
void re_hud_refresh_hp();
void re_hud_refresh_sp();

// The fury gauge from the HUD actor's fury; the gauge comes with the rest of
// the HUD, and until then the refresh changes nothing.
void re_hud_refresh_fp();

}  // namespace vm
