/*
 * Fills in one sprite record, a 32 px square, and moves it into the catalogue through
 * define_catalogue_sprite.
 */
#include "game/assets/sprites_geometry.h"

#include <utility>

#include "game/assets/placeholder_sprite.h"

namespace vm {

void register_geometry_sprites(eng::Assets& into) {
    eng::SpriteInfo s;
    s.number = kBlockSprite;
    s.name = "block_spr";
    s.width = kBlockSpriteSize;
    s.height = kBlockSpriteSize;
    define_catalogue_sprite(into, std::move(s));
}

}  // namespace vm
