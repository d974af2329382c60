#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the attack objects driven by the game tick.
class sys_projectile_parent_obj : public eng::Instance {
  protected:
    // 1 game tick.
    void on_user(int n) override;
};

}  // namespace vm
