#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The map pieces of a story map: the wave gate's barrier (also drawn by the
// door glow), the door glow's magic circle, the two veils' images and the
// conveyor tile's box, and the dispenser's area. Gates, door glows and the circle have their origin
// at the centre; the veils, the tile and the area at the top-left corner, so a tile placed at (x,
// y) and scaled by (w / 32, h / 32) covers x .. x + w, y .. y + h.
inline constexpr int kStageArtFirst = 3910;
inline constexpr int kGateSprite = kStageArtFirst;             // gate_mob_spr
inline constexpr int kMagicCircleSprite = kStageArtFirst + 1;  // eff_magic_circle_00w_spr
inline constexpr int kVeilSprite = kStageArtFirst + 2;         // b_stage_veil_spr
inline constexpr int kVeilBoxSprite = kStageArtFirst + 3;      // stg_gate_veil_r_spr
inline constexpr int kConveyorSprite = kStageArtFirst + 4;     // b_trap_mtile_spr
inline constexpr int kConveyorSpriteSize = 32;
// The dispenser's area (and its spawn point's), 32 px from the top-left
// corner like the conveyor tile, so a level sizes it with w and h.
inline constexpr int kDispenserSprite = kStageArtFirst + 5;  // sys_entity_dispenser_spr
// The ground tilesets of acts 1-4 (stg_tiles_act1 ..): 4 x 4 cells of 64 px that
// the level files' tile layers cut their tiles from.
inline constexpr int kTilesetSprite = kStageArtFirst + 6;
inline constexpr int kTilesetSize = 256;

// Defines placeholders for the map pieces' images.
void register_stage_sprites(eng::Assets& into);

}  // namespace vm
