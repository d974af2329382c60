#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"
#include "game/effects/sweep_effect.h"

namespace vm {

// A casting circle under a caster: it turns and fades in and out like a
// slash trail, in a tilted plane, and goes at phase 90, when its creator
// stops acting or when its creator is gone.
class eff_magic_circle_obj final : public SweepEffect {
  public:
    eff_magic_circle_obj();

    // The drawing colour.
    eng::Colour image_blend_0 = eng::kWhite;

  protected:
    void on_begin_step() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// A casting circle at (x, y) for the creator, in the tint colour, its
// horizontal scale negated; it follows `follow` whenever that is not -1
// (while it exists). Nullptr outside a run.
eff_magic_circle_obj* re_effect_magic_call(const eng::Instance& creator, eng::Colour colour,
                                           eng::Real x, eng::Real y, eng::Real tilt_x,
                                           eng::Real tilt_y, eng::Real start_angle,
                                           eng::Real xscale, eng::Real yscale,
                                           eng::Real phase_speed, eng::Real sweep,
                                           eng::Real direction, eng::InstId follow);

}  // namespace vm
