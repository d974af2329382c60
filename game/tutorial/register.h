#pragma once

namespace vm {

class GameRegistry;

// The tutorials: the lobby tutorial runner.
void tutorial_register(GameRegistry& reg);

}  // namespace vm
