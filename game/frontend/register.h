#pragma once

namespace vm {

class GameRegistry;

// The front end's rooms and the lobby window type.
void frontend_register(GameRegistry& reg);

}  // namespace vm
