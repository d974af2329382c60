#include "game/stage/register.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/core/registry.h"
#include "game/stage/camera.h"
#include "game/stage/conveyor_tile.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/game_over.h"
#include "game/stage/level_file.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_door.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/stage_room_parent.h"
#include "game/stage/stage_rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"
#include "game/stage/wave_veil.h"

namespace vm {

namespace {

// The mode controllers' recount request, which a kill arms.
eng::Real& mode_recount(sys_mode_maneger& m) {
    return m.time[11];
}

// The countdowns that other objects arm, by name ("time[10]").
template <std::size_t I>
eng::Real& countdown(sys_game& g) {
    return g.time[I];
}

}  // namespace

void stage_register(GameRegistry& reg) {
    reg.type<sys_camera>("sys_camera");
    reg.type<entity_dummy>("entity_dummy");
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

    reg.type<sys_game>("sys_game")
        .number("time[0]", &countdown<kTimerFrameClock>)
        .number("time[1]", &countdown<kTimerPause>)
        .number("time[8]", &countdown<kTimerAfterDeath>)
        .number("time[9]", &countdown<kTimerResult>)
        .number("time[10]", &countdown<kTimerMapClear>)
        .number("time[11]", &countdown<kTimerGameOver>);
    reg.type<sys_game_parent_obj>("sys_game_parent_obj");
    reg.type<sys_stage_maneger, sys_game_parent_obj>("sys_stage_maneger");
    reg.type<sys_mode_maneger, sys_game_parent_obj>("sys_mode_maneger")
        .number("time[11]", &mode_recount);
    reg.type<sys_mode_survival, sys_mode_maneger>("sys_mode_survival");
    reg.type<sys_mode_defence, sys_mode_maneger>("sys_mode_defence");
    reg.type<sys_wave_maneger>("sys_wave_maneger")
        .number("kill_count", &sys_wave_maneger::kill_count);
    reg.type<sys_result_obj>("sys_result_obj");
    reg.type<sys_gameover_obj>("sys_gameover_obj");
    reg.type<sys_revive_obj>("sys_revive_obj");
    reg.type<sys_pause_after_obj>("sys_pause_after_obj");

    // Each stage room is read from its level file every time it is entered.
    for (const StageRoom& room : stage_rooms()) {
        eng::RoomDef def = stage_room_def(room);
        def.load = level_room_loader();
        reg.room(std::move(def));
    }
}

}  // namespace vm
