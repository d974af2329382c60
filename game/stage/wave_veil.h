#pragma once

#include "engine/world/instance.h"

namespace vm {

// A veil darkens the part of a map that belongs to the wave behind a gate
// until a gate of that wave passes: those gates fade it and, at the latest
// when they are destroyed, remove it. A veil whose wave has no gate stays.
class parent_wave_veil : public eng::Instance {
  public:
    parent_wave_veil();

    int wave = 1;
};

// A veil with an image of its own, drawn only while its box overlaps the view.
class stg_gate_veil_r final : public parent_wave_veil {
  public:
    stg_gate_veil_r();

  protected:
    void on_draw(eng::Gfx& g) override;
};

// A veil over everything right of its x, down to the view's bottom, drawn
// while its x is at or left of the view's right edge.
class stg_gate_veil_right final : public parent_wave_veil {
  protected:
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
