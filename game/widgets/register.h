#pragma once

namespace vm {

class GameRegistry;

// The widget types; popups take their place in the HUD tick.
void widgets_register(GameRegistry& reg);

}  // namespace vm
