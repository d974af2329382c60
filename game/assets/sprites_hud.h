#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The in-stage HUD's images take numbers from here on.
inline constexpr int kHudArtFirst = 3600;

// Defines the stage interface's images: the pause button's icon, the radar's
// pointer, the gauges and the controls' buttons. A name already in the
// catalogue (the real art, or a piece the loading screen registers first) is
// left as it is.
void register_hud_sprites(eng::Assets& into);

}  // namespace vm
