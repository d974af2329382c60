#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// One notice of the message panel.
struct HudMessage {
    // 0 the text alone, 1 icon, text and " " + LANG_GET, 2 icon and text.
    int type = 0;
    std::string text;
    eng::Colour colour = eng::kWhite;
    int icon = -1;
};

// The one message panel under the top of the screen, showing queued notices
// one after another: each drops in while it fades in, stays, and rises while
// it fades out, then the next one opens. While the HUD is hidden or any
// banner exists it is held: not drawn, and the notice's time grows a tick a
// frame so it loses nothing. The title card hides it (not visible) while it
// shows.
class sys_hud_game_msg final : public eng::Instance {
  public:
    // The waiting notices, the next one first.
    std::vector<HudMessage> a;
    int count = 0;
    // The notice being shown.
    int hud_type = 0;
    std::string hud_string;
    eng::Colour hud_color = eng::kWhite;
    int hud_icon = -1;
    std::string hud_get_msg;
    // Widths of the shown notice in FONT_12: the icon at its scale, the
    // text, and hud_get_msg.
    std::array<eng::Real, 3> c_length{};
    eng::Real icon_scale = 0.5;
    eng::Real view_delay = 90;
    eng::Real time = 90;
    // 1 while opening, 0 while closing; the open progress 0 to 1.
    int opening = 1;
    eng::Real animate = 0;
    // Centre x (half the port's width), resting centre y, the drop into it,
    // and the current centre y.
    eng::Real dx = 0;
    eng::Real dy_orig = 105;
    eng::Real dy_move = 20;
    eng::Real dy = 105;
    // The panel is at least w_min_width wide, else the text's width and
    // w_width.
    eng::Real w_min_width = 350;
    eng::Real w_width = 50;
    eng::Real w_height = 50;

    // 1 show next: takes the first waiting notice off the queue and starts it.
    static void events(eng::EventTable<sys_hud_game_msg>& e) {
        e.user(1, &sys_hud_game_msg::show_next);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void show_next();
    // While the HUD is hidden or a banner (shown or hidden) exists.
    static bool held();
};

// Queues the notice on the panel, making the panel and showing the notice at
// once when there is none. Made whatever the HUD's state; nothing outside a run.
void re_hud_game_msg(int type, std::string_view text, eng::Colour colour, int icon);

}  // namespace vm
