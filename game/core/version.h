#pragma once

namespace vm {

// The game's version as the program prints it (--version).
const char* game_version();

}  // namespace vm
