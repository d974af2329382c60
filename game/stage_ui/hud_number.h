#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A floating number over a spot of the room: damage, heals and fury gains.
// Flow 0 holds 20 HUD ticks (white for the first 10), then rises and fades;
// flow 1 jumps up and sideways at once, falls back and fades after its hold.
class sys_hud_num final : public eng::Instance {
  public:
    std::string value;
    int font = -1;
    // 0 holds then rises, 1 arcs.
    int flow_type = 0;
    eng::Real image_scale_facter = 1;
    // [0] hold, [1] white flash, in HUD ticks.
    std::array<eng::Real, 2> time{20, 10};
    // Alpha lost per tick once the hold is over.
    eng::Real image_alpha_time = 0.05;
    // Sideways speed in pixels per tick and what it loses per tick.
    eng::Real sspeed = 0;
    eng::Real sspeed_friction = 0;
    // Vertical speed in pixels per tick (up is negative), the gravity added
    // to it every frame and what it loses per tick. The number moves itself
    // on the HUD clock, not by the platform's own motion.
    eng::Real v_speed = 0;
    eng::Real v_gravity = 0;
    eng::Real v_friction = 0;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;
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
