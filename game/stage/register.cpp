#include "game/stage/register.h"

#include "game/core/registry.h"
#include "game/stage/camera.h"
#include "game/stage/game_over.h"
#include "game/stage/level_file.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/stage_room_parent.h"
#include "game/stage/stage_rooms.h"
#include "game/stage/wave_manager.h"

namespace vm {

namespace {

// The countdowns that other objects arm, by name ("time[10]").
template <std::size_t I>
eng::Real& countdown(sys_game& g) {
    return g.time[I];
}

}  // namespace

void stage_register(GameRegistry& reg) {
    reg.type<sys_camera>("sys_camera");
    reg.hud_tick_event<sys_camera>(HudTick::camera, 1);
    reg.type<sys_game>("sys_game")
        .number("time[0]", &countdown<kTimerFrameClock>)
        .number("time[1]", &countdown<kTimerPause>)
        .number("time[8]", &countdown<kTimerAfterDeath>)
        .number("time[9]", &countdown<kTimerResult>)
        .number("time[10]", &countdown<kTimerMapClear>)
        .number("time[11]", &countdown<kTimerGameOver>);
    reg.type<sys_game_parent_obj>("sys_game_parent_obj");
    reg.type<sys_stage_maneger, sys_game_parent_obj>("sys_stage_maneger");
    reg.type<sys_mode_maneger, sys_game_parent_obj>("sys_mode_maneger");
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
