#pragma once

namespace vm {

class GameRegistry;

// The camera (with the actors' zoom hook), the map pieces (wave gates, veils,
// door glows, conveyor tiles) with the fields levels set, and the stage
// rooms: story maps, mode rooms, tutorial rooms and the developer room.
void stage_register(GameRegistry& reg);

}  // namespace vm
