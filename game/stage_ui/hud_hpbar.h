#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// An actor's HP bar, overhead or fixed on the screen. So far what its
// request writes; its fill, fade and drawing come with the rest of the HUD.
class sys_hud_hpbar final : public eng::Instance {
  public:
    eng::InstId target_id = eng::kNoone;
    // The actor itself (overhead) or the camera (fixed on the screen).
    eng::InstId follow_id = eng::kNoone;
    // 0 overhead, 1 fixed.
    int type = 0;
    eng::Real val = 0;
    eng::Real max_val = 1;
    eng::Real width = 64;
    eng::Real height = 1;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
    // [0] HUD ticks it stays fully visible.
    std::array<eng::Real, 1> time{0};
};

// The actor's HP bar showing value over max, placed by the offsets from the
// follow instance, fully visible for `time` HUD ticks: the bar `g_id` names
// (the actor's own g_id), else a new one at x, y, which `g_id` then names.
sys_hud_hpbar* re_hud_gage(eng::InstId actor, eng::InstId& g_id, int type, eng::Real time,
                           eng::Real value, eng::Real max, eng::Real x, eng::Real y,
                           eng::Real x_offset, eng::Real y_offset, eng::Real width,
                           eng::Real height, eng::Real depth, eng::InstId follow);

}  // namespace vm
