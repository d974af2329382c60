#pragma once

#include "game/stage/pause.h"

namespace vm {

// The pause overlay over a frozen stage. So far it holds the stage frozen
// while it is open and closes on the back key; the captured frame, its
// buttons, the exit question and its animation come with the pause screen.
class o_ui_pause final : public PauseOverlay {
  protected:
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
};

}  // namespace vm
