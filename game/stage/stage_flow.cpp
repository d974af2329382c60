/*
 * Registers the stage's object types by calling one define function per module or type, with no
 * state of its own.
 */
#include "game/stage/stage_flow.h"

#include "game/effects/effect_holder.h"
#include "game/effects/screen_passes.h"
#include "game/stage/camera.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/stage_room_parent.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_stage_dec.h"

namespace vm {

void stage_flow_define_types() {
    sys_effect_define_type();
    screen_passes_define_types();
    sys_hud_stagedec_define_type();
    sys_camera_define_type();
    // `stage_controller()` returns null for as long as `sys_game` has no type.
    sys_game_define_type();
    // The parent is defined ahead of `sys_stage_maneger`, which derives from it.
    sys_game_parent_obj_define_type();
    sys_stage_maneger_define_type();
    modes_define_types();
    sys_wave_maneger_define_type();
    sys_result_obj_define_type();
    game_over_define_types();
    sys_pause_after_obj_define_type();
}

}  // namespace vm
