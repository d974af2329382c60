#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A conveyor tile: every frame an actor's box overlaps it, the actor gets a
// one-tick horizontal push of m_power x m_direction (its next logic tick adds
// it to its speed). With m_type 0 only actors on the ground are pushed. Not a
// solid and never drawn (the map's tiles show it); its box must reach into
// the actors standing on it, since a box that only touches meets nothing.
class b_trap_mtile final : public eng::Instance {
  public:
    b_trap_mtile();

    // 1 right, -1 left.
    int m_direction = 1;
    // Pixels per tick.
    eng::Real m_power = 2;
    // 0 pushes only actors on the ground; anything else also in the air.
    int m_type = 0;

  protected:
    void on_collision(eng::Instance& other) override;
};

}  // namespace vm
