#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The in-stage HUD's images take numbers from here on.
inline constexpr int kHudArtFirst = 3600;

// Defines the stage interface's images: so far the pause button's icon and
// the radar's pointer. A name already in the catalogue (the real art,
// registered first) is left as it is.
void register_hud_sprites(eng::Assets& into);

}  // namespace vm
