#pragma once

namespace vm {

// The two challenge-mode controllers belong to the stage flow, above the
// items; the items find them by type name (game/actors/stage_links.h).

// Whether a survival or defence controller runs.
bool challenge_mode_running();

// Asks each running mode controller to count its enemies again once one more
// game tick has passed (its time[11] set to 1).
void challenge_modes_recount();

}  // namespace vm
