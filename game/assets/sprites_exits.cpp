/*
 * Defines the exit portal and bounty crate placeholders from a table, one define_placeholder call
 * per row. Each row carries its own number from the header, so rows can be reordered without
 * renumbering anything.
 */
#include "game/assets/sprites_exits.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    int number;
    std::string_view name;
    int width, height, frames;
    // Counted down from the image's top: the portal's 144 of 160 leaves 16 px below the origin.
    int yorigin;  // x is always the centre
};

// The portal's guide arrow is the HUD's (sprites_hud.h).
constexpr Placeholder kExitArt[] = {
    {kPortalSprite, "entity_warp_point_spr", 128, 160, 1, 144},
    {kPortalRingSprite, "eff_warp_ring_spr", 256, 256, 1, 128},
    {kInfoGoSprite, "info_go_spr", 96, 48, 1, 24},
    {kBountyCrateSprite, "npc_bounty_crate_spr", 80, 64, 2, 64},
    {kGoldLightSprite, "eff_gold_light_spr", 64, 64, 1, 32},
};

}  // namespace

void register_exit_sprites(eng::Assets& into) {
    for (const Placeholder& p : kExitArt) {
        define_placeholder(into, {.number = p.number,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.yorigin});
    }
}

}  // namespace vm
