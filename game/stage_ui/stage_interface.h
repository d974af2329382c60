#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage interface: the HUD and controls of a stage. User event 1 is its
// HUD tick, before anything else in it.
class sys_interface final : public eng::Instance {
  public:
    // The actor the HUD shows.
    eng::InstId target_id = eng::kNoone;
    // Width of the experience fill, 0 to exp_bar_max (the view width when the
    // interface is made).
    eng::Real exp_ = 0;
    eng::Real exp_bar_max = 0;
};

void sys_interface_define_type();

}  // namespace vm
