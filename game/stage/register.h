#pragma once

namespace vm {

class GameRegistry;

// The camera, and the stage rooms: story maps, mode rooms, tutorial rooms and
// the developer room.
void stage_register(GameRegistry& reg);

}  // namespace vm
