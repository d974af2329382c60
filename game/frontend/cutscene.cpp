#include "game/frontend/cutscene.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"

namespace vm {

void sys_x_cutscene_room_code() {
    global2& g = g2();
    const bool opening = g.map_status == kRoomFirstMap;
    // The act 1 opening leads into a stage: the loading room warms its textures.
    if (opening) g.preload_check = 1;
    g.next_room = opening ? kRoomFirstMap : g.room_lobby;
    eng::rt().rooms.goto_room(kRoomLoading);
}

}  // namespace vm
