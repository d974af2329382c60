#pragma once

#include "engine/core/types.h"

namespace vm {

// The lobby tutorials of the map room, each a table of steps played by the
// tutorial runner: the map tutorial (a new player's first lobby visit), the
// act 2 and challenge-mode tutorial (act 1 cleared) and the level-up
// tutorial, which presses the Character tab and hands over to the stat
// window tutorial in the new room.
eng::InstId tutorial_script_map(int step);
eng::InstId tutorial_script_act2nmode(int step);
eng::InstId tutorial_script_stat(int step);

// Installs the three under their script numbers.
void lobby_tutorials_install();

}  // namespace vm
