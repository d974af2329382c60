#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the attack objects driven by the game tick.
class sys_projectile_parent_obj : public eng::Instance {
  public:
    // What its attack box's hits report: the ordinal of the latest target or
    // the actor hit, by the box's hit code; 0 none. Read and cleared in its
    // next tick.
    eng::InstId is_hit = 0;

  protected:
    // 1 game tick.
    void on_user(int n) override;
};

void sys_projectile_parent_obj_define_type();

}  // namespace vm
