/*
 * Launches twelve projectiles from four actors in one room and checks that game speed 0 freezes
 * them all. They run for three ticks, the speed drops to 0, and a snapshot of each is compared
 * with its state 60 frames later. The room's log of armed boxes shows whether anything struck
 * meanwhile, and must grow again once the speed is back at 60.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/actors/projectiles/boulder_rock.h"
#include "game/actors/projectiles/bow_arrow.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/flame_lance.h"
#include "game/actors/projectiles/frozen_orb.h"
#include "game/actors/projectiles/icicle_disk.h"
#include "game/actors/projectiles/iron_halo.h"
#include "game/actors/projectiles/light_sphere.h"
#include "game/actors/projectiles/lightning_edge.h"
#include "game/actors/projectiles/wisp_ball.h"
#include "game/core/frame_sync.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class ProjectileGameSpeed : public ProjectileRoom {};

// Plain copies of the values, so a snapshot stays as it was while the live projectile changes.
struct Still {
    eng::Real x, y, alpha;
    std::array<eng::Real, 3> time;
    eng::Real hp, sspeed;
    int hit_count;
};

Still still_of(const sys_projectile_parent_obj& p) {
    // The order must match the fields of Still: several neighbours share a type, so a swap would
    // still compile.
    return {p.x, p.y, p.image_alpha, p.time, p.hp, p.sspeed, p.hit_count};
}

// At game speed 0 no projectile moves, strikes, counts down or fades, while
// the frames run on; at speed 60 again they go on.
TEST_F(ProjectileGameSpeed, NothingMovesStrikesCountsOrFadesAtGameSpeed0) {
    sys_entity& c = caster(400);
    sys_entity& archer = monster(1400);
    archer.e_direction = -1;
    sys_entity& flyer = actor(0, 1800, 0);
    flyer.y = 100;
    std::vector<eng::InstId> all = {
        create_lightning_edge(c, 0).id(),
        create_icicle_disk(c, 0).id(),
        create_boulder_rock(flyer).id(),
        create_frozen_orb(c, 0).id(),
        create_iron_halo(c, 0).id(),
        create_light_sphere(c, 0).id(),
        create_flame_lance(create_flame_control(c, 0)).id(),
        create_wisp_ball(c, c, 0, 1).id(),
        create_elf_arrow(c, {}).id(),
        create_enemy_fireball(archer).id(),
        create_enemy_drill(archer).id(),
        create_bow_arrow(archer, 1100, 400).id(),
    };
    ticks(3);
    re_set_game_speed(0);
    // One frame passes at speed 0 before the snapshot, so anything that frame still does is not
    // taken for movement.
    ticks(1);
    std::vector<Still> before;
    for (const eng::InstId id : all) {
        const auto* p = run.world.get<sys_projectile_parent_obj>(id);
        ASSERT_NE(p, nullptr);
        before.push_back(still_of(*p));
    }
    const std::size_t made = boxes.size();
    // At speed 0 these are frames without game ticks, though ticks_run still counts them.
    ticks(60);
    EXPECT_EQ(boxes.size(), made);
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(k);
        const auto* p = run.world.get<sys_projectile_parent_obj>(all[k]);
        ASSERT_NE(p, nullptr);
        const Still now = still_of(*p);
        // Exact comparison, with no tolerance: even a fraction of a pixel of drift fails.
        EXPECT_EQ(now.x, before[k].x);
        EXPECT_EQ(now.y, before[k].y);
        EXPECT_EQ(now.alpha, before[k].alpha);
        EXPECT_EQ(now.time, before[k].time);
        EXPECT_EQ(now.hp, before[k].hp);
        EXPECT_EQ(now.sspeed, before[k].sspeed);
        EXPECT_EQ(now.hit_count, before[k].hit_count);
    }
    re_set_game_speed(60);
    ticks(10);
    // Ten ticks are enough, as the lightning edge alone strikes every 4 ticks.
    EXPECT_GT(boxes.size(), made);
}

}  // namespace
}  // namespace vm
