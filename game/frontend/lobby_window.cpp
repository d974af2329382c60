/*
 * Registers the lobby windows' shared parent type under its name.
 */
#include "game/frontend/lobby_window.h"

#include "engine/world/object_type.h"

namespace vm {

void parent_lobby_window_define_type() {
    eng::define_type<parent_lobby_window>("parent_lobby_window");
}

}  // namespace vm
