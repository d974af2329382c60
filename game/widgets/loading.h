#pragma once

#include <string>

#include "game/widgets/zui_main.h"

namespace vm {

// The spinner: its image turning 6 degrees a frame, with an optional caption
// under it, the block centred vertically on the pivot.
class o_ui_loading final : public ZuiWidget {
  public:
    eng::Real angle = 0;
    std::string caption;

  protected:
    void on_step() override;
    void on_user(int n) override;
};

}  // namespace vm
