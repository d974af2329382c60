#pragma once

namespace eng {
class Runtime;
struct GameInfo;
}  // namespace eng

namespace vm {

// Everything the game brings to a run: its object types, sprites, sounds,
// fonts, shaders, timelines and rooms. The program calls it once, before the
// first room is entered. It is the one place that knows every subsystem: it
// calls their registration functions in one fixed order, lowest layer first,
// so the object type ids never depend on what ran before.
void game_register(eng::Runtime& run);

// What the program tells the user about the game (--help, --version) and the
// language codes its start-up knows.
eng::GameInfo game_info();

}  // namespace vm
