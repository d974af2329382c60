#include "game/assets/sprites_geometry.h"

namespace vm {

void register_geometry_sprites(eng::Assets& into) {
    if (into.find_sprite("block_spr") >= 0) return;
    eng::SpriteInfo s;
    s.number = kBlockSprite;
    s.name = "block_spr";
    s.width = kBlockSpriteSize;
    s.height = kBlockSpriteSize;
    into.define_sprite(std::move(s));
}

}  // namespace vm
