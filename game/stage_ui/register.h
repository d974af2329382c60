#pragma once

namespace vm {

class GameRegistry;

// The stage interface and HUD piece types and their entries in the ticks.
void stage_ui_register(GameRegistry& reg);

}  // namespace vm
