#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The result word of a refine attempt on the GUI layer, in front of the
// lobby's windows and popups: it grows to its size in about 12 HUD ticks,
// waits 60 and stretches out sideways while it fades in 10. The refine
// popup makes it at the item icon's place and sets the word and its colours.
class sys_hud_refine_msg final : public eng::Instance {
  public:
    sys_hud_refine_msg();

    std::string text_string;
    // Top and bottom colours of the word's gradient.
    eng::Colour text_blend_0 = 3355443;
    eng::Colour text_blend_1 = 13421772;
    eng::Real font_size = 1.5;
    eng::Real start_size = 1;
    // The grow phase in degrees and its gain per HUD tick.
    eng::Real size_time = 0;
    eng::Real size_speed = 8;
    // HUD ticks it waits at full size; time is -1 while it grows.
    eng::Real wait_time = 60;
    eng::Real time = -1;
    // 1 once it stretches out and fades.
    int ending = 0;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;
};

}  // namespace vm
