#include "game/assets/sprites_effects.h"

#include <string_view>

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
};

// Both are drawn centred on their point.
constexpr Placeholder kEffectArt[] = {
    {"teamring_spr", 72, 8, 1},
    {"eff_trail_rune_spr", 32, 32, 4},
};

}  // namespace

void register_effect_sprites(eng::Assets& into) {
    int number = kEffectArtFirst;
    for (const Placeholder& p : kEffectArt) {
        const int n = number++;
        if (into.find_sprite(p.name) >= 0) continue;
        eng::SpriteInfo s;
        s.number = n;
        s.name = std::string(p.name);
        s.width = p.width;
        s.height = p.height;
        s.frames = p.frames;
        s.xorigin = p.width / 2;
        s.yorigin = p.height / 2;
        into.define_sprite(std::move(s));
    }
}

}  // namespace vm
