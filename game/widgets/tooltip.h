#pragma once

#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A small text box on the GUI layer over a point of the world or the screen
// that shows for a while, then fades out in about four HUD ticks. Not a
// widget: it draws itself, and only while the HUD's view state is not 0.
class sys_ui_tooltip final : public eng::Instance {
  public:
    // -1 never replaced; else a new tooltip of the same id replaces it (an
    // owner's instance id, or 0 and 2 that screens reserve).
    eng::InstId tooltip_id = -1;
    int tooltip_font = 0;
    std::string tooltip_string;
    eng::Real tooltip_scale = 1;
    // Offset of the box's centre from the tooltip's position.
    eng::Real tooltip_margin_x = 0, tooltip_margin_y = 0;
    eng::Colour tooltip_color = eng::kWhite;
    eng::InstId tooltip_follow_id = eng::kNoone;
    // HUD ticks before the fade starts; 0 or less never starts it.
    eng::Real time = 1;
    int opening = 1;
    eng::Real tooltip_string_width = 0, tooltip_string_height = 0;
    eng::Real tooltip_string_wcenter = 0, tooltip_string_hcenter = 0;
    // View pixels to GUI pixels, at creation.
    eng::Real local_ratio = 1;

    static void events(eng::EventTable<sys_ui_tooltip>& e) { e.user(0, &sys_ui_tooltip::measure); }

  protected:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void measure();
};

// Shows a tooltip; a tooltip id other than -1 first makes every tooltip of
// that id start fading.
sys_ui_tooltip* re_ui_tooltip(eng::InstId id, eng::Real x, eng::Real y, int font,
                              std::string_view text, eng::Real scale, eng::Real margin_x,
                              eng::Real margin_y, eng::Real depth, eng::Real time,
                              eng::Colour colour, eng::InstId follow);
// Every tooltip of the id starts fading; -3 every tooltip.
void re_ui_tooltip_clear(eng::InstId id);

}  // namespace vm
