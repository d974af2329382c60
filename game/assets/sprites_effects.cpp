#include "game/assets/sprites_effects.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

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
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.height / 2});
    }
}

}  // namespace vm
