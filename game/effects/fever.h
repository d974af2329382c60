#pragma once

#include "engine/world/instance.h"

namespace vm {

// The fever overlay of an actor in fever. The frame clock steps its two
// particle systems once per game tick.
class sys_fever_obj final : public eng::Instance {
  public:
    int Sname_a = -1;
    int Sname_b = -1;
    // Its screen streaks are made only while this is 1: set in every game
    // tick, cleared by the clock reset.
    int is_particle_create = 0;
    // The actor in fever.
    eng::InstId creater_id = eng::kNoone;
};

}  // namespace vm
