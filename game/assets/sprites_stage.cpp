/*
 * Registers one single-frame placeholder image per table row. Each row carries its own number,
 * taken from the header's constants, so the order of the rows has no effect on numbering. The
 * centred flag picks between the two origins in use.
 */
#include "game/assets/sprites_stage.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    int number;
    std::string_view name;
    int width, height;
    bool centred;  // origin at the centre, else the top-left corner
};

// A tileset's number is kTilesetSprite plus its act less one, so act 3 is 3918; the four have to
// stay consecutive for that to hold.
constexpr Placeholder kStageArt[] = {
    {kGateSprite, "gate_mob_spr", 64, 256, true},
    {kMagicCircleSprite, "eff_magic_circle_00w_spr", 256, 256, true},
    {kVeilSprite, "b_stage_veil_spr", 32, 32, false},
    {kVeilBoxSprite, "stg_gate_veil_r_spr", 256, 480, false},
    {kConveyorSprite, "b_trap_mtile_spr", kConveyorSpriteSize, kConveyorSpriteSize, false},
    {kDispenserSprite, "sys_entity_dispenser_spr", 32, 32, false},
    {kTilesetSprite, "stg_tiles_act1", kTilesetSize, kTilesetSize, false},
    {kTilesetSprite + 1, "stg_tiles_act2", kTilesetSize, kTilesetSize, false},
    {kTilesetSprite + 2, "stg_tiles_act3", kTilesetSize, kTilesetSize, false},
    {kTilesetSprite + 3, "stg_tiles_act4", kTilesetSize, kTilesetSize, false},
};

}  // namespace

void register_stage_sprites(eng::Assets& into) {
    for (const Placeholder& p : kStageArt) {
        // The 64 x 256 gate gets origin (32, 128); the 256 x 480 veil box is not centred and gets
        // (0, 0).
        define_placeholder(into, {.number = p.number,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = 1,
                                  .xorigin = p.centred ? p.width / 2 : 0,
                                  .yorigin = p.centred ? p.height / 2 : 0});
    }
}

}  // namespace vm
