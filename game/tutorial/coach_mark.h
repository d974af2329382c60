#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// Where the text of a coach mark stands by its hole: halign 0 left-aligned
// to the right of it, 1 centred on it, 2 right-aligned to its left; valign 0
// below it, 1 on its middle, 2 above it.
struct HelpPlacement {
    int halign = 1;
    int valign = 1;
};
// The placement of a point centred at (x, y) with horizontal semi-axis w on
// a vw x vh view.
HelpPlacement ui_help_placement(eng::Real x, eng::Real y, eng::Real w, eng::Real vw, eng::Real vh);

// Coach-mark overlay: darkens the screen around one point at a time, with a
// title and a line of text beside it, and moves on to the next point at each
// tap. Create it under the root, add the points (x_ui_help_add...), then run
// its user event 1 once; with no point it removes itself there. The tap on
// the last point fades it out and it removes itself.
class o_ui_popup_help final : public ZuiWidget {
  public:
    // Per point: the centre (GUI coordinates), the hole's semi-axes, the
    // title and the text.
    std::vector<eng::Real> helpx, helpy, helpw, helph;
    std::vector<std::string> help1, help2;
    int helpcount = 0;
    int helpcurrent = 0;
    // Outer radius of the darkening.
    eng::Real radius = 0;
    int count = 24;
    eng::Real dangle = 15;
    int halign = 1;
    int valign = 1;
    // 1 while shown, 0 once fading out.
    int opening = 1;
    // Fade of the whole overlay and growth of the current hole, 0 to 1.
    eng::Real tanimate = 0;
    eng::Real animate = 0;

    static void events(eng::EventTable<o_ui_popup_help>& e) {
        e.user(14, &o_ui_popup_help::init);
        e.user(1, &o_ui_popup_help::place);
        e.user(15, &o_ui_popup_help::draw);
    }

  protected:
    // The tap: a press of the primary pointer anywhere, read before the
    // frame's fade moves on.
    void on_begin_step() override;
    void on_step() override;

  private:
    void init();
    void place();
    void draw();
};

// Adds a point to every coach-mark overlay: centred at (x, y), its hole the
// ellipse through the corners of the w x h box.
void x_ui_help_add(eng::Real x, eng::Real y, eng::Real w, eng::Real h, const std::string& title,
                   const std::string& text);
// The same for the widget's box as last drawn. A hidden widget adds nothing
// and answers false.
bool x_ui_help_add_zui(const ZuiWidget& widget, const std::string& title, const std::string& text);

}  // namespace vm
