#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The "GO!!" arrow at the screen's right edge once a gate has opened: it
// bobs and pulses for 180 HUD ticks of visible play and fades in 10. While
// the controls are not shown (a boss intro) it is not drawn and its time and
// phase stand still.
class sys_hud_arrow_guide final : public eng::Instance {
  public:
    eng::Real arrow_x = 0;
    eng::Real arrow_y = 0;
    // HUD ticks it stays.
    eng::Real time = 180;
    // The bob and pulse phase, 0.2 a tick.
    eng::Real phase = 0;

  protected:
    // At the view port's right edge, half way down.
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    // The pointer's art, looked up once.
    int pointer_sprite_ = -1;
};

}  // namespace vm
