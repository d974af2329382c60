#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The real game, booted headless, in an empty 800 x 480 room of its own with
// character 0 current at level 10. Each test places its own blocks and
// actors; the frame clock ticks them only in the frames a test runs.
class ActorRoom : public ::testing::Test {
  protected:
    static constexpr int kActorRoom = 950;

    void SetUp() override {
        eng::RoomDef room;
        room.number = kActorRoom;
        room.name = "actor_test_room";
        room.width = 800;
        room.height = 480;
        run.rooms.define(std::move(room));
        run.rooms.goto_room(kActorRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kActorRoom);
        x_set_character(0);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, 10);
    }

    template <class Block>
    Block& place(eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2) {
        auto* block = run.world.create<Block>(x1, y1);
        block->image_xscale = (x2 - x1) / kBlockSpriteSize;
        block->image_yscale = (y2 - y1) / kBlockSpriteSize;
        return *block;
    }

    sys_entity& actor_at(int type, eng::Real x, eng::Real y, int team = 1, int is_player = 0) {
        return *run.world.get<sys_entity>(re_entity_create(x, y, type, team, is_player, -1));
    }

    // One logic tick of the actor, n times.
    static void tick(sys_entity& e, int n = 1) {
        for (int i = 0; i < n; ++i) e.event_user(1);
    }

    template <class T>
    int count() const {
        return run.world.count(eng::type_of<T>());
    }

    // The sound numbers played since the calls were last cleared.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const std::string& c : run.audio.calls())
            if (c.rfind("play ", 0) == 0) out.push_back(c.substr(0, c.find(" priority")));
        return out;
    }

    GameRun game;
    eng::Runtime& run = game.boot();
};

}  // namespace vm::test
