#include "game/assets/sprites_exits.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
    int yorigin;  // x is always the centre
};

// In number order from kExitArtFirst.
constexpr Placeholder kExitArt[] = {
    {"entity_warp_point_spr", 128, 160, 1, 144}, {"eff_warp_ring_spr", 256, 256, 1, 128},
    {"s_ingame_guide_arrow", 48, 48, 1, 24},     {"info_go_spr", 96, 48, 1, 24},
    {"npc_bounty_crate_spr", 80, 64, 2, 64},     {"eff_gold_light_spr", 64, 64, 1, 32},
};

}  // namespace

void register_exit_sprites(eng::Assets& into) {
    int number = kExitArtFirst;
    for (const Placeholder& p : kExitArt) {
        const int n = number++;
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.yorigin});
    }
}

}  // namespace vm
