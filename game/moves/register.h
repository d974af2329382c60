#pragma once

namespace vm {

class GameRegistry;

// The move timelines.
void moves_register(GameRegistry& reg);

}  // namespace vm
