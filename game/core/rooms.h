#pragma once

#include <string>

#include "engine/world/instance.h"
#include "engine/world/room.h"

namespace vm {

// Room numbers. Room 0 holds the start-up (game/startup); 3, 4 and 6 are never
// used. The loading, flush and developer rooms have names only in the game's
// own tables; their numbers are ours.
inline constexpr int kRoomLogo = 1;
inline constexpr int kRoomTitle = 2;
inline constexpr int kRoomCutscene = 5;
inline constexpr int kRoomCharSelect = 7;
inline constexpr int kRoomSkill = 8;
inline constexpr int kRoomLobby = 9;
inline constexpr int kRoomCharacter = 10;
inline constexpr int kRoomShop = 11;
inline constexpr int kRoomInventory = 12;
inline constexpr int kRoomFirstMap = 13;
inline constexpr int kRoomLastMap = 84;
inline constexpr int kRoomDefence = 85;
inline constexpr int kRoomSurvival = 86;
inline constexpr int kRoomTutorial0 = 87;
inline constexpr int kRoomTutorial1 = 88;
inline constexpr int kRoomLoading = 89;
inline constexpr int kRoomFlush = 90;
// The developer room; its clear leads to room 93, so that is its own number.
inline constexpr int kRoomTest = 93;

// The story map room of act a (1-4), stage s (1-6), map n (0-2).
constexpr int story_map_room(int act, int stage, int map) {
    return kRoomFirstMap + 18 * (act - 1) + 3 * (stage - 1) + map;
}
// "act_A_S_N_room".
std::string story_map_room_name(int act, int stage, int map);

// Screens fill the 480-line view; its width follows the display, so screen
// rooms are as wide as the widest view.
inline constexpr int kScreenRoomW = 1280;
inline constexpr int kScreenRoomH = 480;

// A room's number, name and size; its owner adds its contents. Each
// subsystem registers the rooms it owns (game/*/register.cpp).
eng::RoomDef room_def(int number, std::string name, int width, int height);

}  // namespace vm
