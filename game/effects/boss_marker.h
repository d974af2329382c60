#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The champion or boss marker over an actor's head. So far it follows its
// actor and goes with it; its drawing comes with the rest of the effects.
class eff_boss final : public eng::Instance {
  public:
    eng::InstId follow_id = eng::kNoone;
    // From the followed actor's position.
    eng::Real offset_x = 0;
    eng::Real offset_y = 0;
    // 0 champion, 1 boss.
    int type = 0;

  protected:
    void on_end_step() override;
};

}  // namespace vm
