#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The experience a kill paid, rising over the spot where it died or following
// an actor's head: it fades in over 5 HUD ticks, shows 60 and fades while it
// flattens.
class sys_hud_num_exp final : public eng::Instance {
  public:
    sys_hud_num_exp();

    std::string value;
    // The actor to follow; -4 none.
    eng::InstId target_id = eng::kNoone;
    // GUI pixels added to the drawn y.
    eng::Real y_offset = -100;
    eng::Real getexp_size = 0;
    eng::Real c_length = 0;
    // HUD ticks it stays before it fades.
    eng::Real time = 60;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    // The label's art, looked up once.
    int icon_sprite_ = -1;
    int shadow_sprite_ = -1;
};

// An experience label at the room position (x, y) showing the value; with no
// target it climbs by itself, 4 px a frame slowing by 0.2 a frame. Null while
// the HUD is hidden (global2.interface_view 0).
sys_hud_num_exp* re_hud_exp_create(eng::Real x, eng::Real y, eng::Real value, eng::InstId target);

}  // namespace vm
