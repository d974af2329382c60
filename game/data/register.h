#pragma once

namespace vm {

class GameRegistry;

// The skill chunk of the save file, and the weapon pose of the loading room.
void data_register(GameRegistry& reg);

}  // namespace vm
