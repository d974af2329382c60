#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A wave gate: a solid barrier placed by the level with the wave behind it.
// The wave manager opens it (gate_state 1) once the wave before it is
// cleared; the player walking up to an open gate sets it and every other gate
// of its wave passing (2): they stop being solid and fade with their wave's
// veils by 0.1 alpha per game tick, collapse the door glow at them and are
// destroyed once their alpha is below 0. However a gate ends, its wave's veils
// go with it and the wave manager looks at the waves again in the next frame.
class parent_wave_gate : public eng::Instance {
  public:
    parent_wave_gate();

    int wave = 1;
    // 0 closed, 1 open and waiting for the player, 2 passing.
    int gate_state = 0;
    // How near the player's box must come, each way, to count as arrived.
    eng::Real x_range = 64;
    eng::Real y_range = 64;
    // 1: while its wave is current or next, the wave manager names it to the
    // camera, which keeps the view's right edge at most gate_view_hold_dir
    // past the gate's x (0: no hold).
    int gate_view_hold = 0;
    eng::Real gate_view_hold_dir = 0;

  protected:
    void on_step() override;
    void on_destroy() override;

  private:
    bool player_arrived() const;
    void pass(eng::Real d);
};

// The gate on a map's left side: it holds the view 96 px past itself and is
// drawn at half opacity.
class stg_gate_left final : public parent_wave_gate {
  public:
    stg_gate_left();
};

}  // namespace vm
