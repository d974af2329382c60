#include "game/assets/placeholder_sprite.h"

#include <string>
#include <utility>

namespace vm {

void define_placeholder(eng::Assets& into, const PlaceholderSprite& p) {
    if (into.find_sprite(p.name) >= 0 || into.sprite(p.number) != nullptr) return;
    eng::SpriteInfo s;
    s.number = p.number;
    s.name = std::string(p.name);
    s.width = p.width;
    s.height = p.height;
    s.frames = p.frames;
    s.xorigin = p.xorigin;
    s.yorigin = p.yorigin;
    into.define_sprite(std::move(s));
}

}  // namespace vm
