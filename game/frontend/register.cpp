/*
 * Enters the front end's object types, rooms, one hook, one HUD tick event and one tutorial script
 * into the game's registry. It only describes things: the creation codes and callbacks handed over
 * here run later, when a room is made or an event comes round. The strings are the names the types
 * and rooms are registered under, and a second template argument names the parent type.
 */
#include "game/frontend/register.h"

#include "game/actors/blocks.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/frontend/char_select.h"
#include "game/frontend/cutscene.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/lobby_window.h"
#include "game/frontend/logo.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/pad_popup.h"
#include "game/frontend/pause_overlay.h"
#include "game/frontend/terms_viewer.h"
#include "game/frontend/tip_popup.h"
#include "game/frontend/title.h"
#include "game/frontend/tutorial_basic.h"
#include "game/tutorial/tutorial_runner.h"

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
    reg.type<o_ui_popup_agreement, o_ui_popup>("o_ui_popup_agreement");
    reg.type<m_popup_pad, o_ui_popup>("m_popup_pad");
    reg.type<o_ui_logo_2>("o_ui_logo_2");
    reg.type<o_ui_logo_pemmick>("o_ui_logo_pemmick");
    reg.type<o_ui_logo_ex>("o_ui_logo_ex");
    reg.type<o_ui_title>("o_ui_title");
    reg.type<m_char, parent_lobby>("m_char");
    reg.type<m_char_window, parent_lobby_window>("m_char_window");
    reg.type<o_ui_pause>("o_ui_pause");
    reg.type<o_ui_cutscene>("o_ui_cutscene");
    // Hands the removal function over as a hook, so code holding the registry's hooks can take the
    // overlay down without including its header.
    reg.hooks().pause_overlay_remove = pause_overlay_remove;
    // Event 9 is bound on the parent type, for the windows registered with it as parent, such as
    // m_char_window.
    reg.hud_tick_event<parent_lobby_window>(HudTick::lobby_windows, 9);

    // For the rooms that need nothing but the common screen size and a creation code. The two
    // rooms below are built by hand because one places an instance and the other wraps its code in
    // a lambda.
    auto screen = [&reg](int number, const char* name, void (*code)()) {
        eng::RoomDef d = room_def(number, name, kScreenRoomW, kScreenRoomH);
        d.creation_code = code;
        reg.room(std::move(d));
    };
    screen(kRoomLogo, "sys_x_logo", sys_x_logo_room_code);
    screen(kRoomTitle, "sys_x_title", sys_x_title_room_code);
    screen(kRoomCutscene, "sys_x_cutscene", sys_x_cutscene_room_code);
    // The showcase actor falls in from above and lands on the floor along
    // the top of the bottom strip.
    eng::RoomDef char_select = room_def(kRoomCharSelect, "room_m_char", kScreenRoomW, kScreenRoomH);
    char_select.creation_code = room_m_char_code;
    // The id of block_0 is read right here, so that type must already have one when this function
    // runs. The lobby's lambda below differs: it looks up m_lobby only when the room is created.
    char_select.instances.push_back(
        {eng::type_of<block_0>(), 0, kCharSelectFloorY, [](eng::Instance& floor) {
             // A single block is stretched into the whole floor: its width over the sprite size
             // spans the room, and its height reaches from the floor line to the bottom edge. The
             // cast keeps the division from being done in integers.
             floor.image_xscale = static_cast<eng::Real>(kScreenRoomW) / kBlockSpriteSize;
             floor.image_yscale = (kScreenRoomH - kCharSelectFloorY) / kBlockSpriteSize;
         }});
    reg.room(std::move(char_select));
    eng::RoomDef lobby = room_def(kRoomLobby, "room_m_lobby", kScreenRoomW, kScreenRoomH);
    lobby.creation_code = [] { lobby_room_root(eng::type_of<m_lobby>()); };
    reg.room(std::move(lobby));

    tutorial_script_set(kTutorialScriptBasic, tutorial_script_basic);
}

}  // namespace vm
