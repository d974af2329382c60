#include <gtest/gtest.h>

#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class EnemyShot : public ProjectileRoom {
  protected:
    // A long-lived box of the player's side at x that hits nobody.
    sys_deter& player_box(const sys_entity& owner, eng::Real x) {
        auto* b = run.world.create<sys_deter>(x, kFloorY - 40);
        b->d_id_creater = owner.id();
        b->d_tid_creater = owner.t_id;
        b->d_trans_shape = 1;
        b->d_trans_x_scale = b->d_trans_y_scale = 40;
        b->d_time = 500;
        b->d_target_max = 0;
        b->d_type_team = kTeamOthers;
        b->event_user(0);
        return *b;
    }
};

// Each flies its range and explodes where it ends: the fireball 350 px at
// 6 px a tick, the drill 1000 px at 8.
TEST_F(EnemyShot, FliesItsRangeAndExplodesAtItsEnd) {
    struct Case {
        const char* name;
        bool drill;
        int ticks;
        eng::Real distance;
    };
    for (const Case c : {Case{"fireball", false, 59, 354}, Case{"drill", true, 125, 1000}}) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        sys_entity& m = monster(400);
        sys_projectile_parent_obj& shot =
            c.drill ? static_cast<sys_projectile_parent_obj&>(create_enemy_drill(m))
                    : create_enemy_fireball(m);
        const eng::Real start = shot.x;
        EXPECT_EQ(shot.x, c.drill ? 475 : 450);
        EXPECT_EQ(shot.y, c.drill ? kFloorY - 20 : kFloorY);
        eng::Real last_x = shot.x;
        const eng::InstId id = shot.id();
        int n = 0;
        while (run.world.exists(id) && n < 200) {
            last_x = shot.x;
            ticks(1);
            ++n;
        }
        EXPECT_EQ(n, c.ticks);
        const std::vector<MadeBox> made = boxes_of(m.id());
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].x, start + c.distance);
        EXPECT_GT(made[0].x, last_x);
        EXPECT_EQ(made[0].team, 1);
        EXPECT_EQ(made[0].damage, 100);
        EXPECT_EQ(made[0].element, 1);
        EXPECT_EQ(made[0].sound, 20001);
        run.world.destroy(m.id());
    }
}

// A box of the player's side under a shot removes it with a spark and no
// explosion; without the box it flies on and explodes on the player.
TEST_F(EnemyShot, ABoxOfThePlayersSideShootsItDownAndThePlayerItTouchesTakesTheExplosion) {
    for (const bool drill : {false, true}) {
        SCOPED_TRACE(drill);
        boxes.clear();
        sys_entity& m = monster(400);
        sys_entity& player = caster(700);
        const sys_deter& guard = player_box(player, 600);
        sys_projectile_parent_obj& shot =
            drill ? static_cast<sys_projectile_parent_obj&>(create_enemy_drill(m))
                  : create_enemy_fireball(m);
        const eng::InstId id = shot.id();
        eng::Real last_x = shot.x;
        for (int n = 0; n < 100 && run.world.exists(id); ++n) {
            last_x = shot.x;
            ticks(1);
        }
        EXPECT_FALSE(run.world.exists(id));
        EXPECT_TRUE(boxes_of(m.id()).empty());
        EXPECT_LT(last_x, 600);

        run.world.destroy(guard.id());
        const eng::Real hp = player.e_status_1[1];
        auto& second = drill ? static_cast<sys_projectile_parent_obj&>(create_enemy_drill(m))
                             : create_enemy_fireball(m);
        ticks_until_gone(second.id(), 100);
        ticks(1);
        ASSERT_EQ(boxes_of(m.id()).size(), 1u);
        EXPECT_LT(player.e_status_1[1], hp);
        run.world.destroy(m.id());
        run.world.destroy(player.id());
    }
}

// The explosion of a shot whose monster has gone is still made, and ends at
// its first candidate without a hit.
TEST_F(EnemyShot, AnExplosionWhoseCreatorHasGoneDoesNothing) {
    sys_entity& m = monster(400);
    sys_entity& player = caster(600);
    const eng::Real hp = player.e_status_1[1];
    const pro_enemy_fireball& shot = create_enemy_fireball(m);
    run.world.destroy(m.id());
    ticks_until_gone(shot.id(), 100);
    ticks(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(run.world.exists(boxes[0].id));
    EXPECT_EQ(player.e_status_1[1], hp);
}

// A shot ends in a wall before its range is spent, one frame after it
// enters it, and explodes there.
TEST_F(EnemyShot, AWallEndsItOneFrameAfterItEntersIt) {
    sys_entity& m = monster(400);
    auto* wall = run.world.create<block_0>(600, 0);
    wall->image_xscale = 2;
    wall->image_yscale = kFloorY / kBlockSpriteSize;
    const pro_enemy_fireball& shot = create_enemy_fireball(m);
    const eng::InstId id = shot.id();
    int in_wall = -1;
    int n = 0;
    while (run.world.exists(id) && n < 100) {
        ticks(1);
        ++n;
        if (in_wall < 0 && run.world.exists(id) && !run.collision.place_free(shot, shot.x, shot.y))
            in_wall = n;
    }
    EXPECT_EQ(n, in_wall + 1);
    EXPECT_EQ(boxes_of(m.id()).size(), 1u);
}

TEST_F(EnemyShot, LeavingTheRoomExplodes) {
    sys_entity& m = monster(2800);
    const pro_enemy_drill& shot = create_enemy_drill(m);
    // From x 2875, its box (24 px either side) is past the edge at 3000
    // after 19 ticks.
    EXPECT_EQ(ticks_until_gone(shot.id(), 200), 19);
    EXPECT_EQ(boxes_of(m.id()).size(), 1u);
}

}  // namespace
}  // namespace vm
