#include "game/frontend/frontend.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "engine/world/room.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/lobby_popups.h"
#include "game/frontend/lobby_window.h"

namespace vm {

void frontend_define_types() {
    parent_lobby_window_define_type();
    lobby_define_types();
    lobby_panels_define_types();
    lobby_map_define_types();
    lobby_mapinfo_define_types();
    lobby_popups_define_types();
}

void frontend_register(eng::Runtime& run) {
    frontend_define_types();
    register_frontend_sprites(run.assets);

    eng::RoomDef lobby = named_room_def(kRoomLobby);
    lobby.creation_code = [] { lobby_room_root(eng::type_of<m_lobby>()); };
    run.rooms.define(std::move(lobby));
}

}  // namespace vm
