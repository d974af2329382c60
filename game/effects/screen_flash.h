#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A full-screen flash that strikes at its peak and fades along a sine curve
// over 90 / effect_speed HUD ticks, then goes; it goes at room end too (and
// the pause removes it).
class sys_screen_flash final : public eng::Instance {
  public:
    sys_screen_flash();

    // 0 a filled rectangle, 1 the border image. The colour is image_blend.
    int type = 0;
    // Peak opacity.
    eng::Real screen_power = 1;
    // Phase degrees per HUD tick, and the phase (0 to 90).
    eng::Real effect_speed = 3;
    eng::Real effect_power = 0;
    // 1 over the whole GUI layer; 0 in the room over the view at its depth.
    int draw_gui = 1;

  protected:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw(eng::Gfx& g) override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_over(eng::Gfx& g, eng::Real left, eng::Real top, eng::Real w, eng::Real h) const;

    // The border image, looked up once.
    int border_sprite_ = -1;
};

// Makes a flash at the caller's position and returns it; nullptr outside a run.
sys_screen_flash* re_effect_flash(int type, eng::Colour colour, eng::Real power, eng::Real speed,
                                  eng::Real x = 0, eng::Real y = 0);

}  // namespace vm
