#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The stage geometry's one mask: a 32 px square whose origin is its top-left
// corner, so a block placed at (x, y) and scaled by (w / 32, h / 32) covers
// x .. x + w, y .. y + h. Blocks are never drawn.
inline constexpr int kBlockSprite = 3900;
inline constexpr int kBlockSpriteSize = 32;

// Defines the geometry mask.
void register_geometry_sprites(eng::Assets& into);

}  // namespace vm
