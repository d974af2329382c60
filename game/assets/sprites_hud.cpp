#include "game/assets/sprites_hud.h"

#include <string>
#include <string_view>
#include <utility>

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
};

// Every piece is centred on its origin. The radar's pointer turns around the
// actor it is drawn at, so its arrow lies off the centre in the art.
constexpr Placeholder kHudArt[] = {
    {"i_keypad_pause_spr", 50, 50, 1},
    {"i_info_laststand_spr", 128, 128, 4},
};

}  // namespace

void register_hud_sprites(eng::Assets& into) {
    int number = kHudArtFirst;
    for (const Placeholder& p : kHudArt) {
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
