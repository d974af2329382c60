#pragma once

#include "engine/core/types.h"

namespace vm {

// The window tutorials of the Skill, Inventory and Shop rooms, each started
// by its room's root on a first visit (the skill window tutorial also by the
// skill tutorial of the map room after its tab press). Each opens with a
// 45-frame wait while the window slides in and sets its flag at step 2.

// The skill categories, then one action skill learned on the house: the
// tutorial grants its price just before the window asks for it. Characters
// other than 0 and 1 end after the tab press.
eng::InstId tutorial_script_skillm(int step);
// The four item tabs and the slot extension button.
eng::InstId tutorial_script_inven(int step);
// The shop's tabs and the offer reload button.
eng::InstId tutorial_script_shop(int step);

// Installs the three under their script numbers.
void window_tutorials_install();

}  // namespace vm
