#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The stage title card shown as a map starts: an upper and a lower line and
// a light in the difficulty's colour at the centre of the GUI layer. It shows
// for 60 HUD ticks, then fades; its end shows the HUD and the stage controls
// (interface_view 2). While it lives the message panel is hidden and its
// notice's time held; the panel opens afresh when the card is gone.
class sys_hud_stagedec final : public eng::Instance {
  public:
    // The kind, which the card itself does not use.
    int type = 0;
    std::string upper_dec = "Act 1 : Forest";
    std::string lower_dec = "1-1";
    eng::Colour light_blend = eng::kWhite;
    eng::Real dec_main_x = 0;
    eng::Real dec_main_y = 0;
    // HUD ticks before it fades.
    eng::Real time = 60;

  protected:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;
};

// Makes the title card with its kind, lines and light colour and answers it;
// nothing (null) outside a run.
sys_hud_stagedec* re_hud_stage_dec(int kind, const std::string& upper, const std::string& lower,
                                   eng::Colour light);

}  // namespace vm
