/*
 * Adds sprites to the asset catalogue and hands a refused definition, with the catalogue's own
 * reason, to GameRegistry::fail; a placeholder is first copied into a SpriteInfo, whose unset
 * fields keep their defaults.
 */
#include "game/assets/placeholder_sprite.h"

#include <string>
#include <utility>

#include "game/core/registry.h"

namespace vm {

void define_catalogue_sprite(eng::Assets& into, eng::SpriteInfo info) {
    if (!into.define_sprite(std::move(info)))
        GameRegistry::fail("the sprite catalogue: " + into.refusal());
}

void define_placeholder(eng::Assets& into, const PlaceholderSprite& p) {
    eng::SpriteInfo s;
    s.number = p.number;
    s.name = std::string(p.name);
    s.width = p.width;
    s.height = p.height;
    s.frames = p.frames;
    s.xorigin = p.xorigin;
    s.yorigin = p.yorigin;
    define_catalogue_sprite(into, std::move(s));
}

}  // namespace vm
