#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The parent of the attack objects driven by the game tick (user event 1).
class sys_projectile_parent_obj : public eng::Instance {
  public:
    // What its attack box's hits report: the ordinal of the latest target or
    // the actor hit, by the box's hit code; 0 none. Read and cleared in its
    // next tick.
    eng::InstId is_hit = 0;
};

}  // namespace vm
