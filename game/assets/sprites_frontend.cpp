#include "game/assets/sprites_frontend.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

enum class Origin { top_left, centre, bottom_left, middle_left };

struct Placeholder {
    int number;  // -1: the next number of the named range
    std::string_view name;
    int width, height, frames;
    Origin origin;
};

constexpr Placeholder kFrontendArt[] = {
    // Panels and frames, drawn as nine-slices from a 64 px image.
    {kSpritePanelHighlight, "s_ui_panel_highlight", 64, 64, 2, Origin::top_left},
    {kSpritePanelDisabled, "s_ui_panel_disabled", 64, 64, 2, Origin::top_left},
    {kSpritePanelAction, "s_ui_panel_action", 64, 64, 2, Origin::top_left},
    {kSpriteButtonPrimary, "s_ui_button_primary", 64, 64, 2, Origin::top_left},
    {kSpritePanelDefault, "s_ui_panel", 64, 64, 2, Origin::top_left},
    {kSpriteWindowFrame, "s_ui_window", 420, 220, 1, Origin::top_left},
    {kSpriteGoldIcon, "s_ui_icon_gold", 16, 16, 1, Origin::centre},
    {-1, "s_ui_icon_gem", 16, 16, 1, Origin::centre},
    {-1, "s_ui_icon_sword", 16, 16, 1, Origin::centre},
    {-1, "s_ui_icon_cost_3", 16, 16, 1, Origin::centre},
    // Placed just past a title's end: the wing reaches outward from there
    // (drawn mirrored on the left), never back over the title.
    {-1, "s_ui_title_wing", 24, 16, 1, Origin::middle_left},
    {-1, "s_ui_loading", 32, 32, 1, Origin::centre},
    {-1, "s_ui_close", 50, 50, 1, Origin::centre},
    // The chosen looks of the three difficulty buttons.
    {-1, "s_ui_panel_easy", 64, 64, 2, Origin::top_left},
    {-1, "s_ui_panel_normal", 64, 64, 2, Origin::top_left},
    {-1, "s_ui_panel_hard", 64, 64, 2, Origin::top_left},
    // Lobby frame.
    {-1, "s_ui_shadow_small", 64, 16, 1, Origin::top_left},
    {-1, "s_ui_top_panel", 238, 50, 1, Origin::top_left},
    {-1, "s_ui_tab_icon", 52, 52, 8, Origin::centre},
    {-1, "s_ui_main_tab", 64, 64, 8, Origin::centre},
    {-1, "s_ui_new_badge", 20, 20, 1, Origin::centre},
    {-1, "s_ui_bar_button", 40, 52, 2, Origin::centre},
    {-1, "i_info_exp_spr", 64, 8, 1, Origin::top_left},
    // Adventure map.
    {-1, "eff_mode_light_spr", 96, 96, 1, Origin::centre},
    {-1, "s_ui_map_preview", 360, 250, 4, Origin::centre},
    {-1, "s_ui_mode_preview", 360, 250, 2, Origin::centre},
    {-1, "s_ui_map_node_0", 48, 48, 3, Origin::centre},
    {-1, "s_ui_map_node_1", 48, 48, 3, Origin::centre},
    {-1, "s_ui_map_node_2", 48, 48, 3, Origin::centre},
    {-1, "s_ui_map_arrow", 64, 64, 2, Origin::centre},
    {-1, "s_ui_mode_button", 76, 76, 2, Origin::centre},
    // Stage info window.
    {-1, "s_ui_mapi_preview", 222, 160, 4, Origin::top_left},
    {-1, "s_ui_mapim_preview", 362, 160, 2, Origin::top_left},
    {-1, "s_ui_clear_overlay", 64, 40, 1, Origin::centre},
    {-1, "s_ui_buff_price", 20, 20, 1, Origin::centre},
    {-1, "s_ui_buff_slot", 48, 48, 2, Origin::centre},
    {-1, "s_ui_diff_icon", 20, 20, 3, Origin::centre},
    {-1, "s_ui_wave_button", 40, 40, 2, Origin::centre},
    // Backdrop of the title and the character select.
    {-1, "s_ui_lobby_back", 1280, 480, 1, Origin::top_left},
    {-1, "s_ui_dot_screen", 64, 64, 1, Origin::top_left},
    // Logos and title.
    {-1, "s_logo_animation", 400, 200, 24, Origin::centre},
    {-1, "s_logo_pemmick", 400, 200, 1, Origin::centre},
    {-1, "s_logo_ex", 400, 200, 1, Origin::centre},
    {-1, "sys_title_logo_spr", 480, 200, 1, Origin::centre},
    // Character select: the illustrations stand on the bottom edge.
    {-1, "s_ui_select_char", 360, 460, 3, Origin::bottom_left},
    // Options, tips and the gamepad help. The switches' art is smaller than
    // their 106 x 50 buttons, so neighbouring rows do not touch.
    {-1, "s_ui_panel_sunken", 64, 64, 1, Origin::top_left},
    {-1, "s_ui_tab", 64, 64, 2, Origin::top_left},
    {-1, "s_ui_tab_selected", 64, 64, 2, Origin::top_left},
    {-1, "s_ui_option_switch", 96, 38, 2, Origin::centre},
    {-1, "s_ui_option_quality", 96, 38, 3, Origin::centre},
    {-1, "s_ui_option_size", 96, 38, 3, Origin::centre},
    {-1, "s_ui_lang_flag", 48, 32, 12, Origin::centre},
    {-1, "s_ui_pad", 320, 160, 1, Origin::centre},
    // The lobby windows with a list (inventory, shop, skills): the window face
    // and its wells, the category tabs (normal, chosen), the row strips
    // stretched over a row, an item's grade glow and its new and worn tags.
    {-1, "s_ui_lobby_window", 64, 64, 1, Origin::top_left},
    {-1, "s_ui_window_depth", 64, 64, 5, Origin::top_left},
    {-1, "s_ui_category_tab", 48, 48, 2, Origin::centre},
    {-1, "s_ui_list_strip", 16, 16, 1, Origin::top_left},
    {-1, "s_ui_item_glow", 64, 64, 1, Origin::centre},
    {-1, "s_ui_item_new", 32, 16, 4, Origin::centre},
    {-1, "s_ui_item_equip_tag", 32, 16, 4, Origin::centre},
    // The potion and rune popups: the goods' pictures and the "-" and "+"
    // buttons (enabled, disabled); the refine popup's arrow.
    {-1, "item_potion_hp_spr", 64, 64, 1, Origin::centre},
    {-1, "item_potion_mp_spr", 64, 64, 1, Origin::centre},
    {-1, "item_grade_0_spr", 64, 64, 1, Origin::centre},
    {-1, "s_ui_count_button", 40, 40, 2, Origin::centre},
    {-1, "s_ui_refine_arrow", 48, 32, 1, Origin::centre},
    // The shop's reload button, and the random scroll's paper and roller
    // (both drawn at twice their size).
    {-1, "s_ui_reload_icon", 24, 24, 1, Origin::centre},
    {-1, "s_ui_scroll_paper", 110, 120, 1, Origin::centre},
    {-1, "s_ui_scroll_roll", 124, 12, 1, Origin::centre},
    // The skill window: the row strips, the icon of a skill without one, the
    // empty and locked slots, and the ring over an open slot during a pick.
    {-1, "s_ui_window_highlight", 16, 16, 1, Origin::top_left},
    {-1, "i_skill_noimg_spr", 64, 64, 1, Origin::centre},
    {-1, "i_skill_empty_spr", 64, 64, 1, Origin::centre},
    {-1, "i_skill_lock_spr", 64, 64, 1, Origin::centre},
    {-1, "s_ui_skill_select", 72, 72, 1, Origin::centre},
    // The cutscenes' picture sheets, one per scene and character (drawn at
    // twice their size): the act 1 opening and the four acts' ends.
    {-1, "s_scene_a1_s_pc0", 300, 160, 3, Origin::centre},
    {-1, "s_scene_a1_s_pc1", 300, 160, 3, Origin::centre},
    {-1, "s_scene_a1_e_pc0", 300, 160, 2, Origin::centre},
    {-1, "s_scene_a1_e_pc1", 300, 160, 2, Origin::centre},
    {-1, "s_scene_a2_e_pc0", 300, 160, 3, Origin::centre},
    {-1, "s_scene_a2_e_pc1", 300, 160, 3, Origin::centre},
    {-1, "s_scene_a3_e_pc0", 300, 160, 2, Origin::centre},
    {-1, "s_scene_a3_e_pc1", 300, 160, 2, Origin::centre},
    {-1, "s_scene_a4_e_pc0", 300, 160, 1, Origin::centre},
    {-1, "s_scene_a4_e_pc1", 300, 160, 1, Origin::centre},
    // The stat window: the plus button, the equipment slot, character 2's three upgrade icons and
    // pictures, and the class art
    // of each character behind the stat list.
    {-1, "s_ui_stat_plus", 40, 32, 1, Origin::centre},
    {-1, "s_ui_equip_slot", 64, 64, 1, Origin::centre},
    {-1, "s_ui_stat_upgrade_icon", 96, 96, 3, Origin::centre},
    {-1, "s_ui_easy_stat", 80, 80, 3, Origin::centre},
    {-1, "s_ui_stat_char", 180, 180, 3, Origin::top_left},
};

// The skill icons, at the numbers the skill table's icon column names, each
// under the first skill that shows it (the three back steps share one).
struct SkillIcon {
    int number;
    std::string_view name;
};
constexpr SkillIcon kSkillIcons[] = {
    {166, "i_skill_icon_10"}, {167, "i_skill_icon_11"}, {168, "i_skill_icon_12"},
    {169, "i_skill_icon_13"}, {170, "i_skill_icon_14"}, {171, "i_skill_icon_15"},
    {172, "i_skill_icon_16"}, {173, "i_skill_icon_17"}, {174, "i_skill_icon_18"},
    {175, "i_skill_icon_19"}, {176, "i_skill_icon_2"},  {177, "i_skill_icon_3"},
    {178, "i_skill_icon_4"},  {179, "i_skill_icon_5"},  {180, "i_skill_icon_6"},
    {181, "i_skill_icon_7"},  {182, "i_skill_icon_8"},  {183, "i_skill_icon_29"},
    {184, "i_skill_icon_28"}, {185, "i_skill_icon_20"}, {186, "i_skill_icon_21"},
    {187, "i_skill_icon_22"}, {188, "i_skill_icon_23"}, {189, "i_skill_icon_24"},
    {190, "i_skill_icon_25"}, {191, "i_skill_icon_26"}, {192, "i_skill_icon_27"},
    {193, "i_skill_icon_30"}, {194, "i_skill_icon_31"}, {195, "i_skill_icon_33"},
    {196, "i_skill_icon_32"}, {197, "i_skill_icon_34"}, {198, "i_skill_icon_35"},
    {199, "i_skill_icon_36"}, {200, "i_skill_icon_50"}, {201, "i_skill_icon_51"},
    {202, "i_skill_icon_52"}, {203, "i_skill_icon_53"}, {204, "i_skill_icon_54"},
    {205, "i_skill_icon_55"}, {206, "i_skill_icon_56"}, {207, "i_skill_icon_57"},
    {208, "i_skill_icon_60"}, {209, "i_skill_icon_61"}, {210, "i_skill_icon_62"},
    {211, "i_skill_icon_63"}, {212, "i_skill_icon_64"}, {213, "i_skill_icon_65"},
    {214, "i_skill_icon_66"},
};
constexpr int kSkillIconSize = 64;

}  // namespace

void register_frontend_sprites(eng::Assets& into) {
    for (const SkillIcon& i : kSkillIcons)
        define_placeholder(into, {.number = i.number,
                                  .name = i.name,
                                  .width = kSkillIconSize,
                                  .height = kSkillIconSize,
                                  .frames = 1,
                                  .xorigin = kSkillIconSize / 2,
                                  .yorigin = kSkillIconSize / 2});
    int next = kFrontendArtFirst;
    for (const Placeholder& p : kFrontendArt) {
        const int number = p.number >= 0 ? p.number : next++;
        PlaceholderSprite s{.number = number,
                            .name = p.name,
                            .width = p.width,
                            .height = p.height,
                            .frames = p.frames,
                            .xorigin = 0,
                            .yorigin = 0};
        if (p.origin == Origin::centre) {
            s.xorigin = p.width / 2;
            s.yorigin = p.height / 2;
        } else if (p.origin == Origin::bottom_left) {
            s.yorigin = p.height;
        } else if (p.origin == Origin::middle_left) {
            s.yorigin = p.height / 2;
        }
        define_placeholder(into, s);
    }
}

}  // namespace vm
