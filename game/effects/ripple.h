#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A distortion ripple: it grows toward its target scales while it fades,
// and every frame draws its push into the distortion pass's flex target
// (global2.flexsurface) where it stands on the screen, setting
// global2.screen_flex. It counts plain frames.
class eff_ripple final : public eng::Instance {
  public:
    eff_ripple();

    eng::InstId creater_id = eng::kNoone;
    // Stored; every wave type draws the same.
    int wave_type = 0;
    // Target scales, the divisors of the scales' easing toward them, and the
    // divisor of the fade (opacity / wave_aspeed per frame once the
    // horizontal scale is above 0.75).
    eng::Real wave_xscale = 2;
    eng::Real wave_yscale = 2;
    eng::Real wave_xspeed = 10;
    eng::Real wave_yspeed = 10;
    eng::Real wave_aspeed = 8;
    // The instance followed at its offset, none -4.
    eng::InstId follow_check = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;

  protected:
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
};

// A ripple at (x, y) when the distortion switch global2.ripple_effect_check
// is 1, else nothing; it follows `follow` at the offset from it when that
// instance exists.
void re_effect_ripple_call(eng::InstId creator, int wave_type, eng::Real x, eng::Real y,
                           eng::Real xscale, eng::Real yscale, eng::Real xspeed, eng::Real yspeed,
                           eng::Real aspeed, eng::InstId follow);

}  // namespace vm
