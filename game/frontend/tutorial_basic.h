#pragma once

#include "engine/core/types.h"

namespace vm {

// A test sequence on the map room's controls, with fixed texts of its own:
// two taps, the map's page arrows there and back, the easy difficulty, a
// captioned wait and a last tap. Nothing in play starts it
// (kTutorialScriptBasic).
eng::InstId tutorial_script_basic(int step);

}  // namespace vm
