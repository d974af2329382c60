#include "game/screens/register.h"

#include "game/core/registry.h"
#include "game/core/rooms.h"
#include "game/screens/lobby_lists.h"

namespace vm {

void screens_register(GameRegistry& reg) {
    reg.room(room_def(kRoomSkill, "room_m_skill", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomCharacter, "room_m_stat", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomShop, "room_m_shop", kScreenRoomW, kScreenRoomH));
    reg.room(room_def(kRoomInventory, "room_m_inven", kScreenRoomW, kScreenRoomH));
    lobby_lists_define_scripts();
}

}  // namespace vm
