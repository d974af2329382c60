/*
 * Ties the lobby's screens into the game registry in one call. It installs the tutorials,
 * registers the window, popup and button types under their string names, builds four rooms whose
 * creation code starts the matching root type, and last defines the lists' scripts.
 */
#include "game/screens/register.h"

#include <utility>

#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/screens/lobby_lists.h"
#include "game/screens/lobby_rooms.h"
#include "game/screens/rand_scroll.h"
#include "game/screens/refine_popup.h"
#include "game/screens/scroll_list.h"
#include "game/screens/shop_popups.h"
#include "game/screens/stat_char.h"
#include "game/screens/stat_tutorial.h"
#include "game/screens/stat_window.h"
#include "game/screens/window_tutorials.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"

namespace vm {

void screens_register(GameRegistry& reg) {
    stat_tutorial_install();
    window_tutorials_install();
    // The second template argument, where there is one, names the parent type. An event sent to a
    // parent such as o_ui_popup, or a search for it, relies on this link to reach the child types.
    reg.type<m_stat_window, parent_lobby_window>("m_stat_window");
    reg.type<m_stat_status>("m_stat_status");
    reg.type<m_stat_char>("m_stat_char");
    reg.type<m_stat_popup_upgrade, o_ui_popup>("m_stat_popup_upgrade");
    reg.type<m_skill_window, parent_lobby_window>("m_skill_window");
    reg.type<m_inven_window, parent_lobby_window>("m_inven_window");
    reg.type<m_shop_window, parent_lobby_window>("m_shop_window");
    reg.type<m_stat, parent_lobby>("m_stat");
    reg.type<m_skill, parent_lobby>("m_skill");
    reg.type<m_inven, parent_lobby>("m_inven");
    reg.type<m_shop, parent_lobby>("m_shop");
    reg.type<o_ui_list_button, o_ui_button>("o_ui_list_button");
    reg.type<m_shop_popup_potion, o_ui_popup>("m_shop_popup_potion");
    reg.type<m_shop_popup_rune, o_ui_popup>("m_shop_popup_rune");
    reg.type<o_ui_popup_refine, o_ui_popup>("o_ui_popup_refine");
    reg.type<m_lobby_shop_randscroll>("m_lobby_shop_randscroll");

    // Each lobby room's root builds the room's frame and window.
    struct LobbyRoom {
        int number;
        const char* name;
        eng::TypeId root;
    };
    // The root types used here are the four registered above with parent_lobby as their parent.
    const LobbyRoom rooms[] = {
        {kRoomSkill, "room_m_skill", eng::type_of<m_skill>()},
        {kRoomCharacter, "room_m_stat", eng::type_of<m_stat>()},
        {kRoomShop, "room_m_shop", eng::type_of<m_shop>()},
        {kRoomInventory, "room_m_inven", eng::type_of<m_inven>()},
    };
    for (const LobbyRoom& r : rooms) {
        eng::RoomDef d = room_def(r.number, r.name, kScreenRoomW, kScreenRoomH);
        // The lambda copies the type id because it runs when the room is created, long after this
        // function's local table and the loop reference are gone.
        d.creation_code = [type = r.root] { lobby_room_root(type); };
        reg.room(std::move(d));
    }
    lobby_lists_define_scripts();
}

}  // namespace vm
