#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The level-up burst: a vertical screen shake, the level-up sound and a
// fountain of seven particle types in two systems of its own, in front of the
// actors and behind them, following its actor for 120 game ticks. It stands
// still while the game is frozen: the frame clock steps its systems once per
// game tick.
class eff_lvup final : public eng::Instance {
  public:
    // The actor it follows, -4 none.
    eng::InstId target_id = eng::kNoone;
    // Game ticks left.
    eng::Real time = 120;
    // In front of the actors, and behind them, each with one emitter.
    int Sname = -1;
    int Sname2 = -1;
    int emitter1 = -1;
    int emitter2 = -1;
    std::array<int, 7> particle{-1, -1, -1, -1, -1, -1, -1};

    // 0 frees the particle types, emitters and systems.
    static void events(eng::EventTable<eff_lvup>& e) { e.user(0, &eff_lvup::free_particles); }

  protected:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void free_particles();
};

}  // namespace vm
