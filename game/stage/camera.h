#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage camera.
class sys_camera final : public eng::Instance {
  protected:
    // 1 HUD tick: shake, zoom, follow.
    void on_user(int n) override;
};

}  // namespace vm
