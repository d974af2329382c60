#pragma once

namespace vm {

class GameRegistry;

// The art set's catalogue: the actor and loading sprites and the sound list.
void assets_register(GameRegistry& reg);

}  // namespace vm
