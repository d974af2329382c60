#pragma once

#include "game/widgets/zui_main.h"

namespace vm {

// The dim overlay behind a popup: black over the whole GUI layer at its
// alpha (image_alpha), wherever it sits in the tree. Enabled and full-screen,
// it takes every pointer position that nothing in front of it claims.
// Arming its alarm 0 (frames) makes it remove itself.
class o_ui_black final : public ZuiWidget {
  public:
    o_ui_black();

    static void events(eng::EventTable<o_ui_black>& e) {
        e.user(14, &o_ui_black::black_init);
        e.user(15, &o_ui_black::black_draw);
        e.alarm(0, &o_ui_black::close);
    }

  private:
    void black_init();
    void black_draw();
    void close();
};

}  // namespace vm
