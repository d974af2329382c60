#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The lobby tabs in bar order: Map, Character, Skill, Inventory, Shop.
inline constexpr int kLobbyTabs = 5;
// The room a tab leads to and the tab a room marks (-1 for a room without one).
int lobby_tab_room(int tab);
int lobby_room_tab(int room);

// The tab bar along the bottom edge: five tabs, the badges of tabs 1-4, and
// the tip and options buttons at its right end.
class m_bottom_panel final : public ZuiWidget {
  public:
    std::array<eng::InstId, kLobbyTabs> button = {eng::kNoone, eng::kNoone, eng::kNoone,
                                                  eng::kNoone, eng::kNoone};
    // Index 0 stays none: the Map tab has no badge.
    std::array<eng::InstId, kLobbyTabs> new_badge = {eng::kNoone, eng::kNoone, eng::kNoone,
                                                     eng::kNoone, eng::kNoone};
    eng::InstId button_tip = eng::kNoone;
    eng::InstId button_option = eng::kNoone;
    eng::InstId tab_mark = eng::kNoone;
    // Distance of neighbouring tabs.
    eng::Real tab_spacing = 60;
    // Phase of the mark's pulse, in degrees.
    eng::Real mark_phase = 0;

    // 14 build, 15 draw, 0 a click, 6 badge refresh.
    static void events(eng::EventTable<m_bottom_panel>& e) {
        e.user(14, &m_bottom_panel::build);
        e.user(15, &m_bottom_panel::pulse_mark);
        e.user(0, &m_bottom_panel::click);
        e.user(6, &m_bottom_panel::refresh_badges);
    }

  protected:
    void on_room_end() override;

  private:
    void build();
    void pulse_mark();
    void refresh_badges();
    void click();
};

// The gold panel at the top right; it shows value slot 0, except while a
// lobby tutorial runs, when it keeps the figure it had.
class o_ui_top_panel final : public ZuiWidget {
  public:
    int display_gold = 0;

    // 14 build, 15 draw.
    static void events(eng::EventTable<o_ui_top_panel>& e) {
        e.user(14, &o_ui_top_panel::panel_init);
        e.user(15, &o_ui_top_panel::panel_draw);
    }

  protected:
    void on_step() override;

  private:
    void panel_init();
    void panel_draw();
};

// The level and EXP bar at the top left.
class o_ui_exp_ring final : public ZuiWidget {
  public:
    std::string caption;
    // The bar's length and the gauge's widths before and after the last refresh.
    eng::Real bar_length = 120;
    eng::Real width_old = 0;
    eng::Real width_new = 0;
    // The gauge's animation phase in degrees; it stops at 90.
    eng::Real t = 90;

    // 14 build, 5 refresh, 15 draw.
    static void events(eng::EventTable<o_ui_exp_ring>& e) {
        e.user(14, &o_ui_exp_ring::ring_init);
        e.user(5, &o_ui_exp_ring::refresh);
        e.user(15, &o_ui_exp_ring::ring_draw);
    }

  private:
    void ring_init();
    void refresh();
    void ring_draw();
};

// The scrolling tip ticker: the text is drawn into an image every two frames
// and only the image is drawn in between.
class m_lobby_notice final : public ZuiWidget {
  public:
    std::string caption;
    eng::Real caption_scale = 1;
    eng::Colour caption_color = eng::kWhite;
    int caption_font = 0;
    // The text's x in the image; it falls by 2 every second frame.
    eng::Real scroll_x = 0;
    // The caption's drawn width.
    eng::Real sub_width = 0;
    int caption_surface = -1;

    // 14 build, 5 measure, 15 draw; alarm 0 scrolls the text every two frames.
    static void events(eng::EventTable<m_lobby_notice>& e) {
        e.user(14, &m_lobby_notice::notice_init);
        e.user(5, &m_lobby_notice::measure);
        e.user(15, &m_lobby_notice::notice_draw);
        e.alarm(0, &m_lobby_notice::scroll);
    }

  protected:
    void on_destroy() override;
    void on_room_end() override;

  private:
    void notice_init();
    void measure();
    void notice_draw();
    void scroll();
    void pick_tip();
    void free_surface();
};

// The level colour for a character level against a stage or wave level:
// magenta 5 or more below, red 3-4 below, yellow 2 below, else white.
eng::Colour lobby_level_colour(int char_level, int stage_level);

}  // namespace vm
