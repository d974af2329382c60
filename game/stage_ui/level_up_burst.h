#pragma once

#include "engine/world/instance.h"

namespace vm {

// The level-up burst. The frame clock steps its two particle systems once
// per game tick.
class eff_lvup final : public eng::Instance {
  public:
    // The actor it follows, -4 none.
    eng::InstId target_id = eng::kNoone;
    int Sname = -1;
    int Sname2 = -1;
};

}  // namespace vm
