#pragma once

#include "engine/world/instance.h"

namespace vm {

// A place the defence mode sends its monsters from, placed by the defence
// room's level data; the mode collects the markers in room order, and takes
// its bosses from those with boss_spawn 1. It draws nothing and does nothing
// itself.
class entity_spawn_point final : public eng::Instance {
  public:
    entity_spawn_point() { visible = false; }

    int boss_spawn = 0;
};

}  // namespace vm
