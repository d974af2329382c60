#pragma once

namespace eng {
class Runtime;
}

namespace vm {

// Everything the game brings to a run: its object types, sprites, sounds,
// fonts, shaders, timelines and rooms. The program calls it once, before the
// first room is entered. Each subsystem adds its own registration call here.
void game_register(eng::Runtime& run);

}  // namespace vm
