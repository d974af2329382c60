#include "game/frontend/register.h"

#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby_window.h"

namespace vm {

void frontend_register(GameRegistry& reg) {
    reg.type<parent_lobby_window>("parent_lobby_window");
    reg.hud_tick_event<parent_lobby_window>(HudTick::lobby_windows, 9);

    reg.room(room_def(kRoomLogo, "sys_x_logo", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomTitle, "sys_x_title", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomCutscene, "sys_x_cutscene", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomCharSelect, "room_m_char", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomLobby, "room_m_lobby", kScreenRoomW, kScreenRoomH));
}

}  // namespace vm
