/*
 * Registers the front end with the runtime at start-up: object types first, then sprites, then the
 * rooms, each with the creation code that builds its screen.
 */
#include "game/frontend/frontend.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "engine/world/room.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/rooms.h"
#include "game/frontend/char_select.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/lobby_popups.h"
#include "game/frontend/lobby_window.h"
#include "game/frontend/logo.h"
#include "game/frontend/title.h"

namespace vm {

void frontend_define_types() {
    parent_lobby_window_define_type();
    lobby_define_types();
    lobby_panels_define_types();
    lobby_map_define_types();
    lobby_mapinfo_define_types();
    lobby_popups_define_types();
    logo_define_types();
    title_define_types();
    char_select_define_types();
}

void frontend_register(eng::Runtime& run) {
    frontend_define_types();
    register_frontend_sprites(run.assets);

    // The lobby entry is a lambda because lobby_room_root takes an argument and a creation code
    // does not. It captures nothing, so it converts to the plain function pointer the table holds.
    const std::pair<int, void (*)()> rooms[] = {
        {kRoomLogo, sys_x_logo_room_code},
        {kRoomTitle, sys_x_title_room_code},
        {kRoomCharSelect, room_m_char_code},
        {kRoomLobby, [] { lobby_room_root(eng::type_of<m_lobby>()); }},
    };
    for (const auto& [number, code] : rooms) {
        // Starts from the room's named definition and replaces just the creation code; d is moved
        // from afterwards.
        eng::RoomDef d = named_room_def(number);
        d.creation_code = code;
        run.rooms.define(std::move(d));
    }
}

}  // namespace vm
