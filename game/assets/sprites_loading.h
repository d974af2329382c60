#pragma once

#include "engine/assets/assets.h"

namespace vm {

// Images the loading room warms and draws that no other art set has defined
// yet take numbers from here on (past the actor art).
inline constexpr int kLoadingArtFirst = 3000;

// Defines placeholders for the loading room's images: the shadows, the slash
// sheet, the HUD pieces and the act backgrounds.
void register_loading_sprites(eng::Assets& into);

}  // namespace vm
