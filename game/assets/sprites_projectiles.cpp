/*
 * Registers one placeholder image per table row, numbered by position from kProjectileArtFirst, so
 * the 19 rows take 3850 to 3868. Half the width gives the horizontal origin. The vertical one is
 * written out in each row, because some images do not sit centred on their point.
 */
#include "game/assets/sprites_projectiles.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
    // May exceed the height, which lifts the whole image above its point: pro_lightning_edge_spr,
    // 96 px high with 127, spans y - 127 to y - 31 unscaled, and the fireball's mask, 16 px high
    // with 24, spans y - 72 to y - 24 at scale 3.
    int yorigin;  // x is always the centre
};

// In number order from kProjectileArtFirst.
constexpr Placeholder kProjectileArt[] = {
    {"pro_lightning_edge_spr", 32, 96, 1, 127}, {"pro_icicle_disk_spr", 32, 32, 1, 16},
    {"pro_boulder_rock_spr", 48, 48, 1, 24},    {"pro_ironhalo_spr", 64, 64, 4, 32},
    {"pro_flame_control_spr", 64, 64, 1, 32},   {"pro_flame_lance_spr", 64, 16, 3, 8},
    {"pro_wisp_ball_spr", 16, 16, 1, 8},        {"pro_elf_arrow_spr", 48, 8, 1, 4},
    {"pro_enemy_fireball_spr", 16, 16, 1, 24},  {"pro_enemy_drill_spr", 48, 24, 1, 12},
    {"eff_arrow_obj_spr", 32, 6, 1, 36},        {"eff_light_00_spr", 32, 32, 1, 16},
    {"dark_hole_spr", 32, 32, 1, 16},           {"eff_magic_atk_circle_spr", 64, 64, 1, 32},
    {"eff_lightning_spr", 32, 96, 33, 96},      {"eff_ring_spr", 64, 64, 1, 32},
    {"eff_magic_ring_w_spr", 64, 64, 1, 32},    {"pro_arrow_strike_spr", 8, 48, 1, 48},
    {"pro_flame_start_spr", 32, 32, 1, 16},
};

}  // namespace

void register_projectile_sprites(eng::Assets& into) {
    int number = kProjectileArtFirst;
    for (const Placeholder& p : kProjectileArt) {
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
