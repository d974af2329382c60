#pragma once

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
// one after another. So far its queue and the show-next step; its opening,
// timing, closing and drawing come with the rest of the HUD's panels.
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
    eng::Real icon_scale = 0.5;
    eng::Real view_delay = 90;
    eng::Real time = 90;
    int opening = 1;
    eng::Real animate = 0;

    // 1 show next: takes the first waiting notice off the queue and starts it.
    static void events(eng::EventTable<sys_hud_game_msg>& e) {
        e.user(1, &sys_hud_game_msg::show_next);
    }

  protected:
    void on_create() override;

  private:
    void show_next();
};

// Queues the notice on the panel, making the panel and showing the notice at
// once when there is none. Made whatever the HUD's state; nothing outside a run.
void re_hud_game_msg(int type, std::string_view text, eng::Colour colour, int icon);

}  // namespace vm
