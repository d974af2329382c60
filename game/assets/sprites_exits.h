#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The art of a map's exit portal and its bounty crate: the portal's box (it
// stands on its bottom edge, 16 px into the floor, so a portal placed on the
// floor meets the feet of whoever stands on it), the ring drawn tilted on
// the floor, the "GO" sign over it (its guide arrow is the HUD's), the crate (closed, open)
// standing on its bottom edge and the crate's glow.
inline constexpr int kExitArtFirst = 3935;
inline constexpr int kPortalSprite = kExitArtFirst;           // entity_warp_point_spr
inline constexpr int kPortalRingSprite = kExitArtFirst + 1;   // eff_warp_ring_spr
inline constexpr int kInfoGoSprite = kExitArtFirst + 3;       // info_go_spr
inline constexpr int kBountyCrateSprite = kExitArtFirst + 4;  // npc_bounty_crate_spr
inline constexpr int kGoldLightSprite = kExitArtFirst + 5;    // eff_gold_light_spr

// Defines the placeholders.
void register_exit_sprites(eng::Assets& into);

}  // namespace vm
