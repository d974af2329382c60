#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// One queued notice of the message panel.
struct HudMessageRow {
    // 0 the text, 1 the icon, the text and the acquired word, 2 the icon and
    // the text.
    int type = 0;
    std::string text;
    eng::Colour colour = eng::kWhite;
    int icon = -1;
};

// The stage's one message panel under the top of the screen, showing its
// queued notices one after another. So far its queue and the start of each
// entry (user event 1 takes the next row off the queue); its timing and
// drawing come with the rest of the HUD.
class sys_hud_game_msg final : public eng::Instance {
  public:
    // The waiting rows and how many there are.
    std::vector<HudMessageRow> a;
    int count = 0;
    // The entry being shown.
    int hud_type = 0;
    std::string hud_string;
    eng::Colour hud_color = eng::kWhite;
    int hud_icon = -1;
    // " " and the acquired word, fixed when the panel is made.
    std::string hud_get_msg;
    // Icon width times icon_scale, text width, width of hud_get_msg.
    std::array<eng::Real, 3> c_length{};
    eng::Real icon_scale = 0.5;
    // Display time of an entry with more behind it; the shown one's time left.
    eng::Real view_delay = 90;
    eng::Real time = 90;
    // 1 while opening, 0 while closing; open progress 0 to 1.
    int opening = 1;
    eng::Real animate = 0;
    eng::Real dx = 0;
    eng::Real dy_orig = 105;
    eng::Real dy_move = 20;
    eng::Real dy = 105;
    eng::Real w_min_width = 350;
    eng::Real w_width = 50;
    eng::Real w_height = 50;

    // 1 shows the next waiting row.
    static void events(eng::EventTable<sys_hud_game_msg>& e) {
        e.user(1, &sys_hud_game_msg::show_next);
    }

    void queue(HudMessageRow row);

  protected:
    void on_create() override;

  private:
    void show_next();
};

// Queues a notice on the message panel, making the panel and showing the
// notice at once when there is none. Made whether the HUD shows or not.
void re_hud_game_msg(int type, const std::string& text, eng::Colour colour, int icon);

}  // namespace vm
