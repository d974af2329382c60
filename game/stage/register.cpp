#include "game/stage/register.h"

#include "game/core/registry.h"
#include "game/stage/camera.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/stage_rooms.h"

namespace vm {

void stage_register(GameRegistry& reg) {
    reg.type<sys_camera>("sys_camera");
    reg.type<entity_dummy>("entity_dummy");
    reg.hud_tick_event<sys_camera>(HudTick::camera, 1);
    for (const StageRoom& room : stage_rooms()) reg.room(stage_room_def(room));
}

}  // namespace vm
