#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the lobby windows.
class parent_lobby_window : public eng::Instance {
  protected:
    // 9 HUD tick.
    void on_user(int n) override;
};

}  // namespace vm
