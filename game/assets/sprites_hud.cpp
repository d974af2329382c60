#include "game/assets/sprites_hud.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
    bool centred = true;  // else the origin is the top-left corner
};

// The radar's pointer turns around the actor it is drawn at, so its arrow
// lies off the centre in the art. The gauge strips are one pixel long and
// start at their left end; the HUD stretches them to their value, as the HP
// bars of monsters stretch theirs (frame 1 of the bar the splash). A banner's
// glow strip hangs from its top edge and is stretched across the screen.
constexpr Placeholder kHudArt[] = {
    {"i_keypad_pause_spr", 50, 50, 1},      {"i_info_laststand_spr", 128, 128, 4},
    {"spr_hud_hp", 1, 10, 1, false},        {"spr_hud_sp", 1, 10, 1, false},
    {"spr_hud_bar_f", 72, 72, 1},           {"i_info_fever_spr", 60, 60, 1},
    {"s_ingame_guide_arrow", 32, 32, 2},    {"i_keypad_arrow_up_spr", 64, 48, 1},
    {"i_keypad_arrow_left_spr", 48, 64, 1}, {"i_keypad_jump_spr", 96, 96, 1},
    {"i_keypad_backstep_spr", 80, 80, 1},   {"i_keypad_skill_switch_spr", 48, 48, 1},
    {"i_item_win_spr", 64, 64, 1},          {"i_hp_potion_spr", 48, 48, 1},
    {"i_sp_potion_spr", 48, 48, 1},         {"i_border_g_spr", 32, 24, 1, false},
    {"sys_text_line_spr", 16, 4, 1},        {"i_info_num_msg_spr", 96, 40, 1},
    {"i_info_combo_m_spr", 96, 24, 1},      {"i_info_getexp_spr", 40, 20, 1},
    {"i_info_mobhp_p_spr", 1, 8, 1, false}, {"i_border_w_spr", 64, 64, 1, false},
};
static_assert(kHudArt[kGuideArrowSprite - kHudArtFirst].name == "s_ingame_guide_arrow");

// The digit sheets of the eight number fonts, at the numbers the start-up
// makes the fonts from: one frame per glyph, "0123456789" and a point for the
// five floating-number fonts.
struct DigitSheet {
    int number;
    std::string_view name;
    int width, height, glyphs;
};
constexpr DigitSheet kDigitSheets[] = {
    {144, "normal_number_spr", 18, 26, 11}, {145, "heal_number_spr", 18, 26, 11},
    {146, "mpheal_number_spr", 18, 26, 11}, {147, "damage_number_spr", 18, 26, 11},
    {148, "skill_number_spr", 14, 20, 11},  {149, "item_number_spr", 12, 16, 10},
    {150, "exp_number_spr", 14, 18, 10},    {151, "combo_number_spr", 32, 44, 10},
};

}  // namespace

void register_hud_sprites(eng::Assets& into) {
    for (const DigitSheet& d : kDigitSheets)
        define_placeholder(into, {.number = d.number,
                                  .name = d.name,
                                  .width = d.width,
                                  .height = d.height,
                                  .frames = d.glyphs,
                                  .xorigin = 0,
                                  .yorigin = 0});
    int number = kHudArtFirst;
    for (const Placeholder& p : kHudArt) {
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
