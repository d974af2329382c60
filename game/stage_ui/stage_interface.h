#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/core/skill_record.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The stage interface: the HUD and controls of a stage, a widget under the
// root the size of the whole root, made by the stage controller at every
// stage room start. Its layout is computed once, at its creation, from the
// view width and the control size options. User event 1 is the stage
// controls' HUD tick (stage_controls.cpp), the first thing of every HUD tick;
// its GUI draw is the HUD.
class sys_interface final : public ZuiWidget {
  public:
    sys_interface() = default;

    // --- layout: centres in GUI pixels unless said otherwise ---
    // Margin of the right-hand buttons.
    eng::Real offset_x = 4, offset_y = 4;
    eng::Real pause_x = 0, pause_y = 0;
    // The gauge frames; the gauges' left ends; their lengths when full.
    eng::Real hp_x = 0, hp_y = 0;
    eng::Real hp_gage_x = 0, hp_gage_y = 0;
    eng::Real hp_bar_max = 150;
    eng::Real sp_x = 0, sp_y = 0;
    eng::Real sp_gage_x = 0, sp_gage_y = 0;
    eng::Real sp_bar_max = 150;
    // The fever gauge, which is also the fever button; the bottom-left corner
    // of its rising fill and the fill's full height.
    eng::Real fever_x = 0, fever_y = 0;
    eng::Real fever_eff_x = 0, fever_eff_y = 0;
    eng::Real fever_bar_max = 60;
    // The experience strip along the top edge: its left end and full length.
    eng::Real exp_bar_x = 0, exp_bar_y = 0;
    eng::Real exp_bar_max = 0;
    // Low-HP threshold in gauge pixels.
    eng::Real warnning_hp = 0;
    // The touch layout's buttons.
    eng::Real action_attack_x = 0, action_attack_y = 0;
    eng::Real action_jump_x = 0, action_jump_y = 0;
    eng::Real action_backstep_x = 0, action_backstep_y = 0;
    eng::Real skill_0_x = 0, skill_0_y = 0;
    eng::Real skill_1_x = 0, skill_1_y = 0;
    eng::Real skill_2_x = 0, skill_2_y = 0;
    eng::Real skill_change_x = 0, skill_change_y = 0;
    // The touch pad: centre, grab radius, dead band, and the scale from raw
    // touch positions (display pixels) to GUI pixels.
    eng::Real stick_offset_x = 0, stick_offset_y = 0;
    eng::Real pad_radius = 0;
    eng::Real y_input_range = 0;
    eng::Real pad_ratio_x = 1, pad_ratio_y = 1;
    // Distance of the side and the up/down arrows from the pad centre.
    eng::Real arrow_width = 0, arrow_height = 0;
    eng::Real item_bar_1_x = 0, item_bar_1_y = 0;
    eng::Real item_bar_2_x = 0, item_bar_2_y = 0;
    // The gamepad tray's pieces.
    eng::Real tray_item_bar_1_x = 0, tray_item_bar_1_y = 0;
    eng::Real tray_item_bar_2_x = 0, tray_item_bar_2_y = 0;
    eng::Real tray_skill_0_x = 0, tray_skill_0_y = 0;
    eng::Real tray_skill_1_x = 0, tray_skill_1_y = 0;
    eng::Real tray_skill_2_x = 0, tray_skill_2_y = 0;
    eng::Real tray_backstep_x = 0, tray_backstep_y = 0;

    // --- what the HUD shows, filled by its refresh ---
    // The actor whose gauges are shown.
    eng::InstId target_id = eng::kNoone;
    // Gauge fills in pixels; the lag bars keep the width before the last
    // drop. The tints flash white on a change (alarms 10 and 11 time it).
    eng::Real hp = 0, hp_p = 0;
    eng::Real sp = 0, sp_p = 0;
    eng::Colour hp_image_blend = eng::kWhite;
    eng::Colour sp_image_blend = eng::kWhite;
    eng::Colour exp_image_blend = eng::kWhite;
    // Fever fill, 0-60; above 60 is full.
    eng::Real fever = 0;
    // Experience fill, 0 to exp_bar_max, and its previous value.
    eng::Real exp_ = 0, exp_p = 0;
    // The target's name and level line.
    std::string target_line;
    // The potion buttons' counts: what the stage still allows of each kind.
    std::string item_0 = "0";
    std::string item_1 = "0";
    // The controlled actor's slots: skill id, -1 empty, -2 locked; their
    // icons and tints (white while SP covers the cost).
    std::array<int, kSkillSlotCount> skill_id{-1, -1, -1, -1, -1, -1};
    std::array<int, kSkillSlotCount> skill_icon{};
    std::array<eng::Colour, kSkillSlotCount> skill_blend{eng::kWhite, eng::kWhite, eng::kWhite,
                                                         eng::kWhite, eng::kWhite, eng::kWhite};
    // Ready flashes of the slot buttons and the back step: an actor the HUD
    // shows sets one to 10 when its cooldown ends; the drawing drains it.
    std::array<eng::Real, kSkillSlotCount> skill_effect{-1, -1, -1, -1, -1, -1};
    eng::Real sp_effect = -1;
    // Low-HP blink counter.
    eng::Real warnning_count = 0;

    // --- the stage controls' state (stage_controls.cpp) ---
    // Cooldowns in whole seconds as shown (0: the ready look), -1 before the
    // first refresh; the HUD ticks to the next refresh.
    std::array<eng::Real, kSkillSlotCount> skill_time{-1, -1, -1, -1, -1, -1};
    eng::Real sp_time = -1;
    int skill_cooltime_clock = 1;
    // The skill page shown: a copy of the controlled actor's pc_skill_switch.
    int skill_toggle = 0;
    // 1 while the skill page button is shown (user event 8).
    int skill_changer_check = 0;
    // HUD ticks to the automatic HP (0) and SP (1) potion checks; -1 off.
    std::array<int, 2> auto_potion{-1, -1};
    // The touch point (0-4) holding the pad and its direction from the
    // centre in degrees; -1 none.
    int stick_active = -1;
    eng::Real angle = -1;
    // Strength of the in-stage tutorial's control markers.
    eng::Real controller_alpha = 0.5;
    // Developer switch: keeps the player's actor topped up.
    int debug_god_toggle = 0;

    // --- radar: off-screen enemies while few are left ---
    int max_target = 3;
    std::array<eng::InstId, 4> last_stand_id{eng::kNoone, eng::kNoone, eng::kNoone, eng::kNoone};
    std::array<eng::Real, 4> last_stand_direction{};
    int rader_clac_time = 2;

    eng::InstId button_pause = eng::kNoone;

    // 0 pause button clicked, 1 the controls' HUD tick, 5 clears the radar,
    // 6 controls shown again, 8 whether the skill page button shows, 14 the
    // widget's init (the pause button). Alarms: 5 shows the HUD, 9 the radar,
    // 10 and 11 end the HP and SP gauge flashes, 7 the experience gauge's.
    static void events(eng::EventTable<sys_interface>& e) {
        e.user(0, &sys_interface::button_clicked);
        e.user(1, &sys_interface::controls_tick);
        e.user(5, &sys_interface::radar_clear);
        e.user(6, &sys_interface::controls_shown);
        e.user(8, &sys_interface::skill_changer_refresh);
        e.user(14, &sys_interface::widget_init);
        e.alarm(5, &sys_interface::show_hud);
        e.alarm(7, &sys_interface::exp_flash_end);
        e.alarm(9, &sys_interface::radar);
        e.alarm(10, &sys_interface::hp_flash_end);
        e.alarm(11, &sys_interface::sp_flash_end);
    }

  protected:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    // The radar's pointers around the controlled actor.
    void on_draw(eng::Gfx& g) override;
    // The HUD (hud_draw.cpp).
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void layout();
    void button_clicked();
    // The stage controls (stage_controls.cpp).
    void controls_tick();
    void pad_release();
    void track_pad();
    void refresh_cooldowns();
    void auto_potions();
    void radar_clear();
    void controls_shown();
    void skill_changer_refresh();
    void widget_init();
    void show_hud();
    void radar();
    void hp_flash_end();
    void sp_flash_end();
    void exp_flash_end();
};

// The stage's interface, or null outside a stage (or while it is frozen).
sys_interface* stage_interface();

// Whether the stage is played by gamepad: the gamepad option is on and a pad
// is in use. Pulling the pad out plays it by touch again.
bool stage_gamepad_mode();

}  // namespace vm
