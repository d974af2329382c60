#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The stage title card shown as a map starts: an upper and a lower line and
// a light in the difficulty's colour. So far it holds what its maker asks of
// it; its drawing and its timing come with the rest of the HUD.
class sys_hud_stagedec final : public eng::Instance {
  public:
    int type = 0;
    std::string upper_dec;
    std::string lower_dec;
    eng::Colour light_blend = eng::kWhite;
};

// Makes the title card with its kind, lines and light colour and answers it.
sys_hud_stagedec* re_hud_stage_dec(int kind, const std::string& upper, const std::string& lower,
                                   eng::Colour light);

}  // namespace vm
