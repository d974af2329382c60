#pragma once

#include "engine/world/instance.h"

namespace vm {

// The attack box: an invisible mask owned by an actor that resolves hits.
class sys_deter final : public eng::Instance {
  protected:
    // 0 arm, 1 re-arm, 4 game tick.
    void on_user(int n) override;
};

void sys_deter_define_type();

}  // namespace vm
