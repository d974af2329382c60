#pragma once

#include <string>

#include "engine/core/types.h"

namespace vm {

class sys_debug_tool;

// The six small swarming monster types; they count half in the design count.
bool stats_is_swarm(int type);

// The clear reward of a stage whose last map has level `level`, measured
// over `maps` maps, on a difficulty 0-2: experience, and gold with its
// fraction.
struct ClearReward final {
    eng::Real exp = 0;
    eng::Real gold = 0;
};
ClearReward stats_clear_reward(int level, int difficulty, int maps);

// The report of a finished run: what the tool and the global record counted,
// with the current room and the map level.
std::string stats_report(const sys_debug_tool& tool);

}  // namespace vm
