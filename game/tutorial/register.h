#pragma once

namespace vm {

class GameRegistry;

// The tutorials; nothing of them is built yet.
void tutorial_register(GameRegistry& reg);

}  // namespace vm
