/*
 * Registers one placeholder image per row of a constant table. A row holds no sprite number: the
 * loop counts up from kPickupArtFirst, so a row's position decides its number and the 13 rows take
 * 3950 to 3962. The origin is worked out from the size and one flag.
 */
#include "game/assets/sprites_pickups.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
    bool stands = false;  // origin at the bottom centre; else the centre
};

// In number order from kPickupArtFirst.
constexpr Placeholder kPickupArt[] = {
    {"item_drop_mask_spr", kItemIconSize, kItemIconSize, 1, true},
    {"item_copper_spr", kCoinSpriteSize, kCoinSpriteSize, 6, true},
    {"item_silver_spr", kCoinSpriteSize, kCoinSpriteSize, 6, true},
    {"item_gold_spr", kCoinSpriteSize, kCoinSpriteSize, 6, true},
    {"item_platinum_spr", kCoinSpriteSize, kCoinSpriteSize, 6, true},
    {"item_platinumt2_spr", kCoinSpriteSize, kCoinSpriteSize, 6, true},
    {"item_hp_spr", kOrbSpriteSize, kOrbSpriteSize, 1},
    {"item_mp_spr", kOrbSpriteSize, kOrbSpriteSize, 1},
    {"item_exp_spr", kOrbSpriteSize, kOrbSpriteSize, 1},
    {"item_pbuff_spr", kBuffPickupSpriteSize, kBuffPickupSpriteSize, 1},
    {"item_sbuff_spr", kBuffPickupSpriteSize, kBuffPickupSpriteSize, 1},
    {"eff_item_streak_spr", 16, 64, 1},
    {"eff_item_glow", 48, 160, 1, true},
};

}  // namespace

void register_pickup_sprites(eng::Assets& into) {
    // The first row has to stay item_drop_mask_spr, because kPickupItemMaskSprite is this same
    // number; a row put in between renumbers those after it.
    int number = kPickupArtFirst;
    for (const Placeholder& p : kPickupArt) {
        const int n = number++;
        // item_gold_spr, the fourth row, gets 3953 and origin (12, 24); the unflagged 16 x 64
        // streak gets (8, 32).
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.stands ? p.height : p.height / 2});
    }
}

}  // namespace vm
