#include "game/game.h"

#include "engine/runtime/runtime.h"

namespace vm {

void game_register(eng::Runtime& run) {
    // Room 0 holds the start-up; until it exists the room is empty.
    eng::RoomDef start;
    start.number = 0;
    start.name = "room_init";
    run.rooms.define(std::move(start));
}

}  // namespace vm
