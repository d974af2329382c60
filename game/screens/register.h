#pragma once

namespace vm {

class GameRegistry;

// The lobby screens' rooms and their list scripts.
void screens_register(GameRegistry& reg);

}  // namespace vm
