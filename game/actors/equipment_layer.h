#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the equipment layers drawn over an actor.
class layer_parent_obj : public eng::Instance {
  protected:
    // 1 game tick.
    void on_user(int n) override;
};

}  // namespace vm
