#pragma once

namespace vm {

class GameRegistry;

// The developer tools; nothing of them is built yet.
void devtools_register(GameRegistry& reg);

}  // namespace vm
