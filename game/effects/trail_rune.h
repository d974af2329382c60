#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// A rune that orbits an instance once: its phase runs from 0 to 360 degrees
// at effect_speed per game tick, turning it and fading it in and out, while
// it passes in front of its depth reference and behind it again, drawn in a
// plane tilted at random. Its maker sets the followed instance and offset,
// the depth reference, the mirror, the colour it shines in at its brightest,
// the speed and an opacity factor.
class eff_trail_rune final : public eng::Instance {
  public:
    eff_trail_rune();

    eng::Real image_depth = 0;
    // Tilts of its plane about the horizontal and the vertical screen axis.
    eng::Real trail_x = 0;
    eng::Real trail_y = 0;
    // Phase in degrees, the opacity's peak and the phase per game tick.
    eng::Real effect_power = 0;
    eng::Real effect_per2 = 1;
    eng::Real effect_speed = 2;
    // Mirror sign, +1 or -1.
    eng::Real angle_check = 1;
    eng::InstId follow_check = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
    // Colour at the faint ends and at the peak.
    eng::Colour image_blend_s = 16711680;
    eng::Colour image_blend_m = 255;
    eng::Real image_alpha_ratio = 1;
    // 1: drawn in the GUI layer instead of the world.
    int draw_gui = 0;

  protected:
    // A random frame and random tilts.
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_rune(eng::Gfx& g) const;
};

}  // namespace vm
