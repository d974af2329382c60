#pragma once

namespace vm {

// Run when a killcam or a slowcam ends, right after the game speed is set
// back. Nothing is paused by them yet, so there is nothing to resume; it must
// stay safe to call when nothing was paused.
void re_effect_resume();

}  // namespace vm
