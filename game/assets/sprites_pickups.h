#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The pick-ups' own art: the five coins (six frames each), the three orbs,
// the two buff pick-ups, the glow streak and pillar they are drawn with, and
// the mask of equipment and consumables (an item icon's size; the icon is
// drawn over it). Whatever falls and lands stands on its bottom edge, so a
// pick-up made at a corpse's feet starts on the floor, not in it; orbs, buff
// pick-ups and the streak are centred. The sizes are what the pick-ups'
// distances assume: a coin of 24 px is collected within 35 px of the
// player's feet and caught by the magnet within 64 px of the player's box.
inline constexpr int kPickupArtFirst = 3950;
inline constexpr int kCoinSpriteSize = 24;
inline constexpr int kOrbSpriteSize = 32;
inline constexpr int kBuffPickupSpriteSize = 40;
inline constexpr int kItemIconSize = 64;

// The mask of an equipment or consumable pick-up.
inline constexpr int kPickupItemMaskSprite = kPickupArtFirst;  // item_drop_mask_spr

// Defines the placeholders.
void register_pickup_sprites(eng::Assets& into);

}  // namespace vm
