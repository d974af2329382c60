#include "game/frontend/lobby_window.h"

namespace vm {

void parent_lobby_window::on_user(int /*n*/) {}

}  // namespace vm
