#include "game/assets/sprites_particles.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    int number;
    std::string_view name;
    int width, height, frames;
};

// Sized for the particle sizes that draw them (a hit flash grows to about
// seven times its image, a streak is stretched fifteen times); centred.
constexpr Placeholder kParticleArt[] = {
    {220, "eff_part_star_spr", 32, 32, 1},        {225, "eff_part_glyph_spr", 32, 32, 8},
    {227, "eff_part_dark_spr", 32, 32, 1},        {230, "eff_part_halo_spr", 64, 64, 1},
    {231, "eff_part_light_shaft_spr", 64, 64, 1}, {239, "eff_part_ice_crystal_spr", 32, 32, 1},
    {255, "eff_part_streak_spr", 8, 8, 1},        {256, "eff_part_chip_spr", 8, 8, 4},
    {257, "eff_part_line_spr", 32, 32, 1},        {258, "eff_part_flash_spr", 32, 32, 1},
    {259, "eff_part_death_flash_spr", 32, 32, 1}, {260, "eff_part_emblem_spr", 32, 32, 1},
    {261, "eff_part_wind_shard_spr", 16, 16, 1},  {262, "eff_part_rock_spr", 16, 16, 4},
};

}  // namespace

void register_particle_sprites(eng::Assets& into) {
    for (const Placeholder& p : kParticleArt)
        define_placeholder(into, {.number = p.number,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.height / 2});
}

}  // namespace vm
