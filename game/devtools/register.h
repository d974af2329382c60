#pragma once

namespace vm {

class GameRegistry;

// The developer tools' types: the hot-key tool, the two developer windows and
// the debug line. Registering makes none of them: only a developer build's
// start hook makes the tool (devtools_install_tool, debug_tool.h).
void devtools_register(GameRegistry& reg);

}  // namespace vm
