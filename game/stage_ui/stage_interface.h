#pragma once

#include <array>
#include <string>

#include "engine/world/instance.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The stage interface: the HUD and controls of a stage, a widget under the
// root that the stage controller makes at every stage room start. User event
// 1 is its HUD tick, before anything else in it.
class sys_interface final : public ZuiWidget {
  public:
    // The actor the HUD shows.
    eng::InstId target_id = eng::kNoone;
    // The potion buttons' counts: what the stage still allows of each kind.
    std::string item_0;
    std::string item_1;
    // Width of the experience fill, 0 to exp_bar_max (the view width when the
    // interface is made).
    eng::Real exp_ = 0;
    eng::Real exp_bar_max = 0;
    // HP and SP fills in pixels, 0 to their bar lengths; the lag bars keep the
    // width before the last drop. The tints flash white on a change (alarms
    // 10 and 11 time the flash).
    eng::Real hp = 0;
    eng::Real hp_p = 0;
    eng::Real hp_bar_max = 150;
    eng::Colour hp_image_blend = eng::kWhite;
    eng::Real sp = 0;
    eng::Real sp_p = 0;
    eng::Real sp_bar_max = 150;
    eng::Colour sp_image_blend = eng::kWhite;
    // Flash counters of the six slot buttons and of the back-step button: an
    // actor the HUD shows sets one to 10 in the tick its cooldown ends.
    std::array<eng::Real, 6> skill_effect{};
    eng::Real sp_effect = 0;
};

}  // namespace vm
