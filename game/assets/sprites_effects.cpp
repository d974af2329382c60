#include "game/assets/sprites_effects.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

enum class Origin { centre, bottom, top, top_left };

struct Placeholder {
    int number;  // -1: the next number from kEffectArtFirst
    std::string_view name;
    int width, height, frames;
    Origin origin = Origin::centre;
};

// The slash trail's layers keep the numbers the trails and their makers
// name: the under-layer 249, the top layer 250, the middle layer 251 and the
// top layers a move may choose instead, 252-254.
constexpr Placeholder kEffectArt[] = {
    {-1, "teamring_spr", 72, 8, 1},
    {-1, "eff_trail_rune_spr", 32, 32, 4},
    {249, "eff_slash_under_spr", 256, 256, 1},
    {250, "eff_slash_top_spr", 256, 256, 1},
    {251, "eff_slash_mid_spr", 256, 256, 1},
    {252, "eff_slash_top_b_spr", 256, 256, 1},
    {253, "eff_slash_top_c_spr", 256, 256, 1},
    {254, "eff_slash_top_d_spr", 256, 256, 1},
    // Pointing along angle 0.
    {-1, "eff_slash_upper_spr", 96, 32, 1},
    // Grows up from the feet.
    {-1, "eff_dust_00_spr", 64, 32, 1, Origin::bottom},
    {-1, "eff_spawn_ring_spr", 145, 145, 1},
    {-1, "eff_alert_spr", 32, 48, 1},
    // The champion's and the boss's icon.
    {-1, "i_info_boss_spr", 48, 48, 2},
    // Pointing along angle 0.
    {-1, "i_info_arrow_spr", 24, 24, 1},
    // Shoots up from its point at angle 0.
    {-1, "eff_light_line_spr", 32, 128, 1, Origin::bottom},
    // One pixel high: the column is stretched over the room's height.
    {-1, "eff_act3_light_b_spr", 32, 1, 1, Origin::top},
    {-1, "eff_deathdust_spr", 8, 8, 3},
    {-1, "eff_icicle_dust_spr", 48, 32, 1},
    // The lightning bolt's outer and core strips, sampled along their
    // diagonal from one edge of the strip to the other, and its glows.
    {235, "eff_lightning_bolt_spr", 32, 32, 1},
    {237, "eff_lightning_bolt_white_spr", 32, 32, 1},
    {-1, "eff_elect_light", 64, 64, 1},
    {-1, "eff_elect_light2", 64, 64, 1},
    // The dark hole's turning outer ring, its shrinking inner ring and the
    // growing dark sprite.
    {-1, "eff_dark_ring_spr", 64, 64, 1},
    {-1, "eff_dark_in_spr", 64, 64, 1},
    {-1, "eff_dark_start_spr", 64, 64, 1},
    // A ripple's push drawn into the distortion map: red across and green
    // down around the neutral 128 grey.
    {-1, "eff_ripple_spr", 64, 64, 1},
    // The screen filter's dot pattern, stretched over the screen.
    {-1, "spr_i_screen_dot", 284, 160, 1, Origin::top_left},
};

}  // namespace

void register_effect_sprites(eng::Assets& into) {
    int next = kEffectArtFirst;
    for (const Placeholder& p : kEffectArt) {
        const int n = p.number >= 0 ? p.number : next++;
        const int yorigin =
            p.origin == Origin::centre ? p.height / 2 : (p.origin == Origin::bottom ? p.height : 0);
        const int xorigin = p.origin == Origin::top_left ? 0 : p.width / 2;
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = xorigin,
                                  .yorigin = yorigin});
    }
}

}  // namespace vm
