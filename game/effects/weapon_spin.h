#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The spinning thrown weapon: it keeps its offset from its creator, turns by
// image_angle_power per game tick unless the creator is in hit-stop, and is
// drawn blurred along its path and its turn. Its move removes it; it goes by
// itself when its creator does.
class eff_weapon_spin final : public eng::Instance {
  public:
    eff_weapon_spin();

    eng::InstId creater_id = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
    // The turn per game tick and the turn made in this frame (the blur's).
    eng::Real image_angle_power = 0;
    eng::Real image_angle_power_out = 0;

  protected:
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
