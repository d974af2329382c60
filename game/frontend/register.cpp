#include "game/frontend/register.h"

#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/lobby_popups.h"
#include "game/frontend/lobby_window.h"
#include "game/frontend/pause_overlay.h"

namespace vm {

void frontend_register(GameRegistry& reg) {
    reg.type<parent_lobby_window>("parent_lobby_window");
    reg.type<parent_lobby>("parent_lobby");
    reg.type<m_lobby, parent_lobby>("m_lobby");
    reg.type<m_bottom_panel>("m_bottom_panel");
    reg.type<o_ui_top_panel>("o_ui_top_panel");
    reg.type<o_ui_exp_ring>("o_ui_exp_ring");
    reg.type<m_lobby_notice>("m_lobby_notice");
    reg.type<m_lobby_map>("m_lobby_map");
    reg.type<m_lobby_mapinfo>("m_lobby_mapinfo");
    reg.type<o_ui_boost_button, o_zui_button>("o_ui_boost_button");
    reg.type<m_popup_setting, o_ui_popup>("m_popup_setting");
    reg.type<m_popup_tip, o_ui_popup>("m_popup_tip");
    reg.type<o_ui_pause>("o_ui_pause");
    reg.hud_tick_event<parent_lobby_window>(HudTick::lobby_windows, 9);

    reg.room(room_def(kRoomLogo, "sys_x_logo", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomTitle, "sys_x_title", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomCutscene, "sys_x_cutscene", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomCharSelect, "room_m_char", kScreenRoomW, kScreenRoomH));
    eng::RoomDef lobby = room_def(kRoomLobby, "room_m_lobby", kScreenRoomW, kScreenRoomH);
    lobby.creation_code = [] { lobby_room_root(eng::type_of<m_lobby>()); };
    reg.room(std::move(lobby));
}

}  // namespace vm
