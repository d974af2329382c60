#pragma once

#include "engine/core/types.h"
#include "game/actors/attack_box.h"

namespace vm {

// An unarmed box at (x, y) in the owner's name and team that hits only
// actors of other teams; its maker writes the rest of its fields and arms it.
sys_deter& new_strike_box(eng::InstId owner, int team, eng::Real x, eng::Real y);

}  // namespace vm
