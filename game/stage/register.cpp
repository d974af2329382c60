#include "game/stage/register.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/core/registry.h"
#include "game/stage/camera.h"
#include "game/stage/conveyor_tile.h"
#include "game/stage/stage_door.h"
#include "game/stage/stage_rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_veil.h"

namespace vm {

void stage_register(GameRegistry& reg) {
    reg.type<sys_camera>("sys_camera");
    reg.hud_tick_event<sys_camera>(HudTick::camera, 1);
    actor_hooks().re_camera_zoom = re_camera_zoom;

    reg.type<parent_wave_gate>("parent_wave_gate")
        .number("wave", &parent_wave_gate::wave)
        .number("x_range", &parent_wave_gate::x_range)
        .number("y_range", &parent_wave_gate::y_range)
        .number("gate_view_hold", &parent_wave_gate::gate_view_hold)
        .number("gate_view_hold_dir", &parent_wave_gate::gate_view_hold_dir);
    reg.type<stg_gate_left, parent_wave_gate>("stg_gate_left");
    reg.type<parent_wave_veil>("parent_wave_veil").number("wave", &parent_wave_veil::wave);
    reg.type<stg_gate_veil_r, parent_wave_veil>("stg_gate_veil_r");
    reg.type<stg_gate_veil_right, parent_wave_veil>("stg_gate_veil_right");
    reg.type<eff_stage_door_obj>("eff_stage_door_obj");
    reg.type<b_trap_mtile>("b_trap_mtile")
        .number("m_direction", &b_trap_mtile::m_direction)
        .number("m_power", &b_trap_mtile::m_power)
        .number("m_type", &b_trap_mtile::m_type);
    reg.run().collision.add_event(eng::type_of<b_trap_mtile>(), eng::type_of<sys_entity>());

    for (const StageRoom& room : stage_rooms()) reg.room(stage_room_def(room));
}

}  // namespace vm
