#pragma once

namespace vm {

class GameRegistry;

// The effect types and the particle systems the frame clock steps by hand.
void effects_register(GameRegistry& reg);

}  // namespace vm
