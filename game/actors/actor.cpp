#include "game/actors/actor.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_entity_define_type() {
    eng::define_type<sys_entity>("sys_entity");
}

void sys_entity::apply_rates(eng::Real delta) {
    if (timeline_speed_orig != 0) {
        timeline_speed = timeline_speed_orig * delta;
        timeline_running = true;
    } else if (image_speed_orig != 0) {
        image_speed = image_speed_orig * delta;
    }
    if (e_angle_power != 0) e_angle -= e_angle_power * delta;
    if (frozen()) hold_rates();
}

void sys_entity::hold_rates() {
    timeline_running = false;
    image_speed = 0;
}

}  // namespace vm
