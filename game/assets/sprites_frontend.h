#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The gold icon the lobby draws beside prices.
inline constexpr int kSpriteGoldIcon = 1329;

// The front end's and the lobby's named images take numbers from here on
// (past the loading art).
inline constexpr int kFrontendArtFirst = 3100;

// Defines the panels, icons, pictures, logos and backdrops of the logo,
// title, character select and lobby screens.
void register_frontend_sprites(eng::Assets& into);

}  // namespace vm
