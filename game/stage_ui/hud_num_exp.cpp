#include "game/stage_ui/hud_num_exp.h"

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kClimbSpeed = -4;
constexpr eng::Real kClimbSlowdown = 0.2;

}  // namespace

sys_hud_num_exp::sys_hud_num_exp() {
    image_alpha = 0;
}

sys_hud_num_exp* re_hud_exp_create(eng::Real x, eng::Real y, eng::Real value, eng::InstId target) {
    if (!eng::has_rt() || g2().interface_view == 0) return nullptr;
    auto* label = eng::rt().world.create<sys_hud_num_exp>(x, y);
    label->value = eng::str::from_real(value);
    label->target_id = target;
    label->y_offset = 0;
    if (target == eng::kNoone) {
        // The platform's own motion: friction takes the speed down to a stop.
        label->vspeed = kClimbSpeed;
        label->friction = kClimbSlowdown;
    }
    return label;
}

}  // namespace vm
