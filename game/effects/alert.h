#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The alert mark over a monster that has just noticed its attacker. So far
// what its maker writes; its follow, shake, lifetime and drawing come with
// the rest of the effects.
class eff_alert final : public eng::Instance {
  public:
    eng::InstId follow_id = eng::kNoone;
    // From the followed instance's y.
    eng::Real offset_y = 0;
};

}  // namespace vm
