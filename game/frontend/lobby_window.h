#pragma once

#include "game/widgets/zui_main.h"

namespace vm {

// The parent of the lobby's main windows (character select, stats, skills,
// inventory, shop); the frame clock runs user event 9 of every one of them
// once per HUD tick.
class parent_lobby_window : public ZuiWidget {
  public:
    // What the window does when its room ends. The room's root runs it just
    // before it takes the widget tree down, since the tree goes before the
    // window's own room end would run. Nothing by default.
    virtual void leave_room() {}
};

}  // namespace vm
