#pragma once

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace vm {

// A spawn point made by code: its creator sets the fields and runs user
// event 0, which makes the actor at the spawn point's place and removes the
// spawn point. So far it serves the character select's showcase: no ground
// snapping, spawn flash or name line is asked of it yet.
class entity_dummy final : public eng::Instance {
  public:
    int spawn_id = 1000;
    int team_id = 1;
    // 0: the actor is not put down onto the ground.
    int pos_fix = 1;
    // 1: the actor faces right.
    int dir_fix = 0;
    // -1: no spawn flash; -1: never a name line.
    int spawn_effect_fix = 0;
    int spawn_string_fix = 0;
    eng::Real depth_fix = 0;
    // The actor made, -4 before.
    eng::InstId spawned = eng::kNoone;

    // 0 spawn.
    static void events(eng::EventTable<entity_dummy>& e) { e.user(0, &entity_dummy::spawn); }

  private:
    void spawn();
};

}  // namespace vm
