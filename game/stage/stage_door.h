#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The glow placed at a wave gate (overlapping its box): a pulsing magic
// circle with the gate's image flashing white over it, drawn additively while
// its box overlaps the view. When its gate starts passing it collapses: its
// alpha and both scales fall by 0.125 per game tick until it is destroyed at
// an alpha of 0 or below. Its own scales multiply the drawn ones.
class eff_stage_door_obj final : public eng::Instance {
  public:
    eff_stage_door_obj();

    // Set to 1 by its gate.
    int door_open = 0;
    eng::Real sprite_xscale = 2;
    eng::Real sprite_yscale = 2;
    // Pulse phase in degrees, +2 per drawn frame.
    eng::Real alpha_power = 0;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
