#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage interface: the HUD and controls of a stage.
class sys_interface final : public eng::Instance {
  protected:
    // 1 HUD tick, before anything else in it.
    void on_user(int n) override;
};

void sys_interface_define_type();

}  // namespace vm
