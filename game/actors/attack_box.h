#pragma once

#include "engine/world/instance.h"

namespace vm {

// The attack box: an invisible mask owned by an actor that resolves hits.
// User events: 0 arm, 1 re-arm, 4 game tick.
class sys_deter final : public eng::Instance {
  public:
    // So far the fields its makers write, with their creation defaults; the
    // hit resolution comes with the rest of the actors.
    eng::InstId d_id_creater = eng::kNoone;
    int d_tid_creater = 0;
    // 0 rectangle, 1 round; the mask is scaled by value x 0.1 on each axis.
    int d_trans_shape = 0;
    eng::Real d_trans_x_scale = 16;
    eng::Real d_trans_y_scale = 16;
    eng::Real d_target_damage = 0;
    int d_hud_number = 1;
    eng::Real d_time = 1;
    int d_target_max = 0;
    int d_type_priority = 0;
    int d_type_team = 0;
    eng::Real d_target_x_knock = 0;
    eng::Real d_target_y_knock = 0;
    eng::Real d_target_motion = 0;
    eng::Real d_target_stiff = 0;
    eng::Real d_hud_shake_y = 0;
    int d_type_sound = 0;
    int d_type_effect = 0;
};

}  // namespace vm
