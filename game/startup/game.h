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
// A developer build's registration: the game's, and a start hook that makes
// the developer hot-key tool at start-up and after every game restart. The
// program uses it only when built with VESMIRE_DEVTOOLS (docs/architecture.md).
void game_register_developer(eng::Runtime& run);

// What the program tells the user about the game (--help, --version) and the
// language codes its start-up knows.
eng::GameInfo game_info();

}  // namespace vm
