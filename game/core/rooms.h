#pragma once

#include <string>

namespace eng {
class Runtime;
struct RoomDef;
}  // namespace eng

namespace vm {

// Room numbers. Room 0 holds the start-up (game.cpp); 3, 4 and 6 are never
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

// The definition of a named room (number, name, size) without contents, for
// the subsystem whose screen fills it; an unnamed number gives an empty def.
eng::RoomDef named_room_def(int number);

// Defines every room but room 0 (numbers, names, sizes and the loading
// room's one instance) that no subsystem defined before with its contents.
void register_rooms(eng::Runtime& run);

}  // namespace vm
