#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The real game, booted headless, in an empty 1600 x 480 room of its own with
// a floor whose top is at y 400 and character 0 current at level 10. Actors
// stand on the floor at y 400, settled, facing right, attack 100.
class MoveRoom : public ::testing::Test {
  protected:
    static constexpr int kMoveRoom = 951;
    static constexpr eng::Real kFloorY = 400;

    void SetUp() override {
        eng::RoomDef room;
        room.number = kMoveRoom;
        room.name = "move_test_room";
        room.width = 1600;
        room.height = 480;
        run.rooms.define(std::move(room));
        run.rooms.goto_room(kMoveRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kMoveRoom);
        x_set_character(0);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, 10);
        auto* floor = run.world.create<block_0>(0, kFloorY);
        floor->image_xscale = 1600.0 / kBlockSpriteSize;
        floor->image_yscale = 32.0 / kBlockSpriteSize;
    }

    sys_entity& actor(int type, eng::Real x, int team, int is_player = 0) {
        auto& e =
            *run.world.get<sys_entity>(re_entity_create(x, kFloorY, type, team, is_player, -1));
        e.e_stiff = -1;
        e.e_direction = 1;
        e.e_status_3[0] = 100;
        e.e_status_3[6] = -1;
        e.e_status_1[0] = e.e_status_1[1] = 100000;
        return e;
    }
    // Character 0, the player's actor.
    sys_entity& fighter(eng::Real x = 400) { return actor(0, x, 0, 1); }
    // A monster standing still: no AI decisions and no skill rows.
    sys_entity& monster(int type, eng::Real x = 400) {
        sys_entity& e = actor(type, x, 1);
        e.e_ai[0][0] = -1;
        e.e_ai_time = -1;
        e.e_ai_skill_count = 0;
        return e;
    }
    // The actor's super armor row.
    static const BuffTable::value_type& armor(const sys_entity& e) {
        return e.e_buff[kBuffSuperArmor];
    }

    // Starts motion m as the controls do for an attack: factor 1, acting.
    static void start(sys_entity& e, int m) {
        re_e_motion(e, m, 1, 1, 1);
        e.e_stand = 5;
    }
    // Runs moment k of the actor's running timeline, as the runner would.
    void moment(sys_entity& e, int k) const {
        run.timelines.get(e.timeline_index)->moments.at(static_cast<std::size_t>(k)).run(e);
    }
    // Moments from..to (inclusive) of the running timeline, in order.
    void moments(sys_entity& e, int k_from, int k_to) const {
        for (int k = k_from; k <= k_to; ++k) moment(e, k);
    }
    // The timeline that motion m runs on the actor.
    static int timeline_of(const sys_entity& e, int m) { return e.e_sprite.row(m).timeline; }

    sys_deter* box_of(const sys_entity& e) const { return run.world.get<sys_deter>(e.deter_id[0]); }

    static void learn(sys_entity& e, int skill) { entity_skill_add(e, skill, 0, 0); }

    template <class T>
    int count() const {
        return run.world.count(eng::type_of<T>());
    }

    GameRun game;
    eng::Runtime& run = game.boot();
};

}  // namespace vm::test
