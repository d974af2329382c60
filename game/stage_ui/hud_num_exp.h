#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// An experience label: the EXP icon and the amount gained, over the actor
// that earned it or rising from a spot of the room. So far what its request
// writes; its fade and drawing come with the rest of the HUD's numbers.
class sys_hud_num_exp final : public eng::Instance {
  public:
    std::string value;
    // The actor it follows, -4 none.
    eng::InstId target_id = eng::kNoone;
    // GUI pixels added to the drawn y.
    eng::Real y_offset = -100;
    // Width of the EXP icon; half the width of icon and value together.
    eng::Real getexp_size = 0;
    eng::Real c_length = 0;
    // HUD ticks it shows before it fades.
    eng::Real time = 60;

  protected:
    void on_create() override;
};

// A label at the room position (x, y) showing the experience gained,
// following `target` (-4: rising from the point by its own motion). Nothing
// (null) while the HUD is hidden (global2.interface_view 0).
sys_hud_num_exp* re_hud_exp_create(eng::Real x, eng::Real y, eng::Real value, eng::InstId target);

}  // namespace vm
