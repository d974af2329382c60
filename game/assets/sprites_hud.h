#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The in-stage HUD's images take numbers from here on.
inline constexpr int kHudArtFirst = 3600;
// The bouncing guide arrow (frame 0, pointing up) and its glow (frame 1): the
// HUD's gate pointer, the exit portal's arrow and the tutorial's spotlight.
inline constexpr int kGuideArrowSprite = kHudArtFirst + 6;  // s_ingame_guide_arrow

// Defines the stage interface's images: the pause button's icon, the radar's
// pointer (also the exit portal's guide arrow), the gauges and the controls'
// buttons.
void register_hud_sprites(eng::Assets& into);

}  // namespace vm
