/*
 * Defines the loading room's placeholders by walking one table and counting sprite numbers up from
 * kLoadingArtFirst. A row's place in the table is therefore its number, and its centred flag picks
 * between half the size and zero for both origins.
 */
#include "game/assets/sprites_loading.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height;
    bool centred;  // origin at the centre, else the top-left corner
    int frames = 1;
};

// The 17 rows take 3000 to 3016; "back_0_bg", at index 8, gets 3008. A row inserted in the middle
// shifts every later number, and more than 100 rows would run into the front end's range at 3100.
constexpr Placeholder kLoadingArt[] = {
    {"shadow_spr", 72, 16, true},         {"sys_dec_shadow_spr", 32, 32, true},
    {"eff_slash_01_spr", 256, 256, true}, {"i_keypad_attack_spr", 128, 128, true},
    {"i_info_mobhp_spr", 1, 8, false, 2}, {"i_info_combo_spr", 128, 64, true},
    {"spr_hud_bar", 256, 32, false},      {"i_border_tb_spr", 64, 64, false},
    {"back_0_bg", 1024, 480, false},      {"bg_act1_tile_0", 512, 512, false},
    {"bg_act2_back0", 1024, 480, false},  {"bg_act2_tile_0", 512, 512, false},
    {"bg_act3_back1", 1024, 480, false},  {"bg_act3_tile_0", 512, 512, false},
    {"bg_act4_tile0", 512, 512, false},   {"bg_act4_bg1", 1024, 480, false},
    {"bg_act4_bg0", 1024, 480, false},
};

}  // namespace

void register_loading_sprites(eng::Assets& into) {
    int number = kLoadingArtFirst;
    for (const Placeholder& p : kLoadingArt) {
        const int n = number++;
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.centred ? p.width / 2 : 0,
                                  .yorigin = p.centred ? p.height / 2 : 0});
    }
}

}  // namespace vm
