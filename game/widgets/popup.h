#pragma once

#include "engine/world/instance.h"

namespace vm {

// The base of the modal popups.
class o_ui_popup : public eng::Instance {
  protected:
    // 9 HUD tick.
    void on_user(int n) override;
};

void o_ui_popup_define_type();

}  // namespace vm
