#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/actors/projectile.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "tests/support/game_run.h"

namespace vm::test {

// What a box was armed with, noted as it was armed.
struct MadeBox {
    int tick = 0;
    eng::InstId id = eng::kNoone;
    eng::Real x = 0, y = 0;
    eng::Real x_scale = 0, y_scale = 0;
    int target_max = 0;
    eng::Real damage = 0;
    int element = 0;
    int sound = 0;
    int buff = 0;
    eng::Real motion = 0, stiff = 0;
    eng::Real x_knock = 0, x_knock_dir = 0;
    eng::InstId owner = eng::kNoone, caster = eng::kNoone, follow = eng::kNoone;
    int team = 0;
};

// The real game, booted headless, in an empty 3000 x 480 room of its own
// with a floor whose top is at y 400. Actors stand on it settled, facing
// right, with attack 100, plenty of HP, no critical hits and no AI. Each
// frame is one game tick; every box armed is noted with the tick (counted
// from 1) it was made in.
class ProjectileRoom : public ::testing::Test {
  protected:
    static constexpr int kRoom = 953;
    static constexpr eng::Real kFloorY = 400;
    static constexpr int kMonster = 1002;

    void SetUp() override {
        eng::RoomDef room;
        room.number = kRoom;
        room.name = "projectile_test_room";
        room.width = 3000;
        room.height = 480;
        run.rooms.define(std::move(room));
        run.rooms.goto_room(kRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kRoom);
        x_set_character(0);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, 10);
        auto* floor = run.world.create<block_0>(0, kFloorY);
        floor->image_xscale = 3000.0 / kBlockSpriteSize;
        floor->image_yscale = 32.0 / kBlockSpriteSize;
        // The frame after a room start runs two game ticks (the clock's
        // leftover); from then on each frame runs one.
        run.frame();
        run.world.set_user_event_watch([this](const eng::Instance& i, int n) {
            const auto* b = dynamic_cast<const sys_deter*>(&i);
            if (n != 0 || b == nullptr) return;
            boxes.push_back({ticks_run + 1, b->id(), b->x, b->y, b->d_trans_x_scale,
                             b->d_trans_y_scale, b->d_target_max, b->d_target_damage,
                             b->d_type_element, b->d_type_sound, b->d_type_buff, b->d_target_motion,
                             b->d_target_stiff, b->d_target_x_knock, b->d_target_x_knock_dir,
                             b->d_id_creater, b->d_id_caster, b->d_coord_follow, b->d_tid_creater});
        });
    }

    void TearDown() override { run.world.set_user_event_watch({}); }

    sys_entity& actor(int type, eng::Real x, int team, int is_player = 0) {
        auto& e =
            *run.world.get<sys_entity>(re_entity_create(x, kFloorY, type, team, is_player, -1));
        e.e_stiff = -1;
        e.e_direction = 1;
        e.e_status_3[0] = 100;
        e.e_status_3[6] = -1;
        e.e_status_1[0] = e.e_status_1[1] = 100000;
        e.e_ai[0][0] = -1;
        return e;
    }
    sys_entity& caster(eng::Real x = 400, int type = 0, int team = 0) {
        return actor(type, x, team, type < 1000 ? 1 : 0);
    }
    sys_entity& monster(eng::Real x, int team = 1) { return actor(kMonster, x, team); }

    // n frames, each one game tick.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            game.frames(1);
            ++ticks_run;
        }
    }
    // Ticks until the instance is gone, at most `limit`; answers how many ran.
    int ticks_until_gone(eng::InstId id, int limit = 1000) {
        int n = 0;
        while (run.world.exists(id) && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }

    std::vector<MadeBox> boxes_of(eng::InstId owner) const {
        std::vector<MadeBox> out;
        for (const MadeBox& b : boxes)
            if (b.owner == owner) out.push_back(b);
        return out;
    }

    template <class T>
    int count() const {
        return run.world.count(eng::type_of<T>());
    }
    template <class T>
    T* first() const {
        return run.world.first<T>();
    }

    GameRun game;
    eng::Runtime& run = game.boot();
    std::vector<MadeBox> boxes;
    int ticks_run = 0;
};

}  // namespace vm::test
