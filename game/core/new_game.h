#pragma once

#include "engine/platform/os.h"

namespace vm {

// The new-game reset: run state, value store, stage map and item database
// back to a new game. The start-up runs it once, before the save file is read.
void x_game_init();
// The same reset on a given OS (the starting gold depends on it); x_game_init
// passes the OS the game runs on (Android outside a run).
void x_game_init_for(eng::OsType os);
void x_game_init_for(bool on_ios);

}  // namespace vm
