#pragma once

namespace eng {
class Runtime;
struct GameInfo;
}  // namespace eng

namespace vm {

// Everything the game brings to a run: its object types, sprites, sounds,
// fonts, shaders, timelines and rooms. The program calls it once, before the
// first room is entered. Each subsystem adds its own registration call here.
void game_register(eng::Runtime& run);

// What the program tells the user about the game (--help, --version) and the
// language codes its start-up knows.
eng::GameInfo game_info();

}  // namespace vm
