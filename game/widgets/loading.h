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

    static void events(eng::EventTable<o_ui_loading>& e) {
        e.user(14, &o_ui_loading::loading_init);
        e.user(15, &o_ui_loading::loading_draw);
    }

  protected:
    void on_step() override;

  private:
    void loading_init();
    void loading_draw();
};

}  // namespace vm
