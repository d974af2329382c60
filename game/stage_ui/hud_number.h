#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A floating number over a spot of the room: damage, heals and fury gains.
// So far the request's values; its rise, fade and drawing come with the rest
// of the HUD's numbers.
class sys_hud_num final : public eng::Instance {
  public:
    std::string value;
    int font = -1;
    // 0 holds then rises, 1 arcs.
    int flow_type = 0;
    eng::Real image_scale_facter = 1;
};

// Number styles: the font each one shows in.
inline constexpr int kNumberNormal = 1;
inline constexpr int kNumberHeal = 2;
inline constexpr int kNumberSpHeal = 3;
inline constexpr int kNumberDamageTaken = 4;
inline constexpr int kNumberSkill = 5;

// A floating number at the room position (x, y) showing the value, in the
// font of its style (any other style: the normal font), starting at 1.5 x
// size. Nothing while the HUD is hidden (global2.interface_view 0).
void re_hud_number_create(eng::Real x, eng::Real y, int style, int flow, eng::Real scale_factor,
                          eng::Real size, eng::Real value);

}  // namespace vm
