#pragma once

#include "engine/world/instance.h"

namespace vm {

// The aura of an actor's armour grade.
class eff_armor_grade final : public eng::Instance {
  protected:
    // 1 game tick.
    void on_user(int n) override;
};

}  // namespace vm
