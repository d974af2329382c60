#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A full-width banner across the GUI layer; any number may be open. It opens
// from its centre line, stays for `time` HUD ticks counted from its creation,
// closes the same way and is removed. A hidden banner (not visible) runs on
// but draws nothing; removing any banner shows all the others again. User
// event 0 measures the text again after a change of its scale.
class sys_hud_game_hmsg final : public eng::Instance {
  public:
    // The centre of the band: half the view port's width, and the GUI line
    // it is centred on.
    eng::Real dx = 0;
    eng::Real dy = 120;
    std::string hud_string;
    eng::Colour hud_string_color = eng::kWhite;
    eng::Colour hud_color = 0;
    eng::Colour hud_glow_color = 0;
    // 0 normal, 1 additive.
    int hud_glow_blend = 1;
    // Band height when fully open, and the least it takes.
    eng::Real w_height = 48;
    eng::Real w_height_min = 48;
    eng::Real string_xscale = 1.2;
    eng::Real string_yscale = 1.1;
    // HUD ticks until the banner starts closing.
    eng::Real time = 120;
    // 1 while opening; the phase in degrees 0 to 90 and its change per tick;
    // the opening factor sin(phase).
    int opening = 1;
    eng::Real animate = 0;
    eng::Real animate_speed = 12;
    eng::Real __scale = 0;

    static void events(eng::EventTable<sys_hud_game_hmsg>& e) {
        e.user(0, &sys_hud_game_hmsg::measure);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    // The band's height for the text wrapped at the port's width less 32; a
    // text taller than the least band grows the band and shrinks both text
    // scales by 0.85, once more at every run.
    void measure();
};

// Opens a banner and returns it; y of 0 or less keeps the default line.
// Works outside stages too (the lobby's level banner). Nothing (null)
// outside a run.
sys_hud_game_hmsg* re_hud_game_hmsg(eng::Real y, const std::string& text, eng::Colour text_colour,
                                    eng::Colour band_colour, eng::Colour glow_colour,
                                    int glow_blend, eng::Real time);

// Removes every banner on screen.
void re_hud_game_hmsg_clear();

}  // namespace vm
