#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The real game in the first story map with character 0, its stage
// interface shown (view state 2) and no actor yet. player() makes the
// player's actor the controlled actor and the HUD's target, as its spawn
// does.
class HudStage : public ::testing::Test {
  protected:
    void SetUp() override {
        run_ = &game_.boot_to(kRoomFirstMap, 0);
        g2().interface_view = 2;
    }

    eng::Runtime& run() const { return *run_; }
    GameRun& game() { return game_; }

    sys_entity& actor(eng::Real x, int type = 0, int team = 0, int is_player = 1) {
        const eng::InstId id = re_entity_create(x, 240, type, team, is_player, -1);
        return *run().world.get<sys_entity>(id);
    }

    template <class T>
    int count() const {
        return run().world.count(eng::type_of<T>());
    }

  private:
    GameRun game_;
    eng::Runtime* run_ = nullptr;
};

}  // namespace vm::test
