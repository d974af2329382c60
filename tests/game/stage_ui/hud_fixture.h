#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage_ui/hud_refresh.h"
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

    // The player's actor at x, the actor the controls drive and the HUD shows.
    sys_entity& player(eng::Real x = 300) {
        sys_entity& p = actor(x);
        g2().player_id = g2().interface_id = p.id();
        re_hud_set_target(p.id());
        return p;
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
