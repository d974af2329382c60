#pragma once

#include "engine/core/types.h"

namespace vm {

// The skill tutorial of the map room: a caption, then a press on the Skill
// tab, and in the skill room the skill window tutorial takes over. Its flag
// is set before the tab is pressed, so the skill room's own starter stays
// quiet and only this chain starts the window tutorial there.
eng::InstId tutorial_script_skill(int step);

// Installs it under its script number.
void skill_tutorial_install();

}  // namespace vm
