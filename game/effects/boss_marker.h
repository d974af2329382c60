#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The champion or boss marker over an actor's head: a flickering glow, the
// champion or boss icon and an arrow pointing down at the actor. It follows
// its actor and goes with it.
class eff_boss final : public eng::Instance {
  public:
    eff_boss();

    eng::InstId follow_id = eng::kNoone;
    // From the followed actor's position.
    eng::Real offset_x = 0;
    eng::Real offset_y = 0;
    // 0 champion, 1 boss: the icon's frame.
    int type = 0;
    eng::Colour light_blend = 255;

  protected:
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The alert mark over a monster that has just noticed its attacker, shaking
// sideways at first; it lives 60 HUD ticks, or until its actor is gone.
class eff_alert final : public eng::Instance {
  public:
    eff_alert();

    eng::InstId follow_id = eng::kNoone;
    eng::Real offset_x = 0;
    // From the followed instance's y.
    eng::Real offset_y = 0;
    // The shake's reach, falling by the HUD clock, and the counter that
    // sends it right, back and left in turn.
    eng::Real shake = 10;
    int shake_count = 0;
    eng::Real life = 60;
    // The shake's offset for the next drawn frame.
    eng::Real shake_x = 0;

  protected:
    // The counter starts at 0 or 1 at random.
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
