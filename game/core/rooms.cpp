/*
 * Builds story map room names and bare room definitions; act 2, stage 3, map 1 gives
 * "act_2_3_1_room", matching the number from story_map_room.
 */
#include "game/core/rooms.h"

#include "engine/core/str.h"

namespace vm {

std::string story_map_room_name(int act, int stage, int map) {
    return eng::str::cat({"act_", std::to_string(act), "_", std::to_string(stage), "_",
                          std::to_string(map), "_room"});
}

eng::RoomDef room_def(int number, std::string name, int width, int height) {
    eng::RoomDef d;
    d.number = number;
    d.name = std::move(name);
    d.width = width;
    d.height = height;
    return d;
}

}  // namespace vm
