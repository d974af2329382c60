#include "game/assets/sprites_pickups.h"

#include <string>
#include <string_view>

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
    int number = kPickupArtFirst;
    for (const Placeholder& p : kPickupArt) {
        const int n = number++;
        if (into.find_sprite(p.name) >= 0 || into.sprite(n) != nullptr) continue;
        eng::SpriteInfo s;
        s.number = n;
        s.name = std::string(p.name);
        s.width = p.width;
        s.height = p.height;
        s.frames = p.frames;
        s.xorigin = p.width / 2;
        s.yorigin = p.stands ? p.height : p.height / 2;
        into.define_sprite(std::move(s));
    }
}

}  // namespace vm
