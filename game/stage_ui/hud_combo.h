#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The one combo counter: the hits the HUD actor landed in a row. So far the
// count and its ribbon; its slide, hold and drawing come with the rest of the
// HUD's numbers.
class sys_hud_num_combo final : public eng::Instance {
  public:
    eng::Real value = 0;
    // Ribbon frame, -1 none; frame 0 marks a hit on an airborne target.
    std::array<int, 1> msg{-1};
    // 1 once a hit on the player ended the chain.
    int combo_count_check = 0;
};

// Counts `add` hits into the combo counter, making it when there is none;
// kind 0 shows the airborne ribbon, -1 none. While the run is recorded each
// call counts a damaging hit, and a counter that was already showing raises
// the best combo to its count.
void re_hud_combo_create(int kind, eng::Real add);

}  // namespace vm
