#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A full-width banner across the GUI layer. So far it holds what its makers
// ask of it; its drawing and its timer come with the rest of the HUD. User
// event 0 measures the text again after a change of its scale.
class sys_hud_game_hmsg final : public eng::Instance {
  public:
    // The GUI line the band is centred on.
    eng::Real dy = 120;
    std::string hud_string;
    eng::Colour hud_string_color = eng::kWhite;
    eng::Colour hud_color = 0;
    eng::Colour hud_glow_color = 0;
    // 0 normal, 1 additive.
    int hud_glow_blend = 1;
    // HUD ticks the banner stays open.
    eng::Real time = 0;
    eng::Real string_xscale = 1;
    eng::Real string_yscale = 1;
};

// Opens a banner and returns it; y of 0 or less keeps the default line.
// Nothing (nullptr) outside a run.
sys_hud_game_hmsg* re_hud_game_hmsg(eng::Real y, const std::string& text, eng::Colour text_colour,
                                    eng::Colour band_colour, eng::Colour glow_colour,
                                    int glow_blend, eng::Real time);

// Removes every banner on screen.
void re_hud_game_hmsg_clear();

}  // namespace vm
