#pragma once

#include "engine/core/types.h"

namespace vm {

// The stat window tutorial: a point raised and reverted, one placed and
// confirmed, then a reset the tutorial pays for. Started by the stat room's
// root on a first visit, or by the level-up tutorial after its tab press.
eng::InstId tutorial_script_statm(int step);

// Installs it under its script number.
void stat_tutorial_install();

}  // namespace vm
