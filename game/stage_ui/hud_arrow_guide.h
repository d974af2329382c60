#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The "GO!!" arrow at the screen's right edge once a gate has opened. So far
// it holds its place and life; its bobbing, fading and drawing come with the
// rest of the HUD.
class sys_hud_arrow_guide final : public eng::Instance {
  public:
    eng::Real arrow_x = 0;
    eng::Real arrow_y = 0;
    // HUD ticks it stays.
    eng::Real time = 180;

  protected:
    // At the view port's right edge, half way down.
    void on_create() override;
};

}  // namespace vm
