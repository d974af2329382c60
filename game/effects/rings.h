#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// A purple ring outline that grows from nothing (type 1) or shrinks from
// its full radius (type 0) while it fades over 20 game ticks.
class dark_circle_eff_obj final : public eng::Instance {
  public:
    dark_circle_eff_obj();

    eng::Real circle_size = 32;
    eng::Real effect_power = 0;
    int effect_type = 0;

    // The radius the phase gives.
    eng::Real radius() const;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// An ice puff that slides away at the speed its maker gives, slowed by its
// friction, and fades over 10 game ticks.
class eff_icicle_dust_obj final : public eng::Instance {
  public:
    eff_icicle_dust_obj();

  protected:
    // Its friction is a share of the frame's delta.
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
