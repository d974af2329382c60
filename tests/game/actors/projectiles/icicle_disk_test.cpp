#include <gtest/gtest.h>

#include <vector>

#include "game/actors/projectiles/icicle_disk.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class IcicleDisk : public ProjectileRoom {};

// A disk of level L pulses 3 + L times, 10 ticks apart from tick 10, each
// pulse a hurting box and a pull box together; it then fades 11 ticks and
// bursts for 1.5 times its damage where it ends.
TEST_F(IcicleDisk, PulsesThreePlusLevelTimesFromTick10AndBurstsWhereItEnds) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        boxes.clear();
        const sys_entity& c = caster();
        const pro_icicle_disk& disk = create_icicle_disk(c, level);
        EXPECT_EQ(disk.sspeed, 20);
        EXPECT_EQ(disk.angle_check, -1);
        const int start = ticks_run;
        const int lived = ticks_until_gone(disk.id());
        const std::vector<MadeBox> made = boxes_of(c.id());
        const int pulses = 3 + level;
        ASSERT_EQ(made.size(), static_cast<std::size_t>(2 * pulses + 1));
        for (int k = 0; k < pulses; ++k) {
            const MadeBox& hurt = made[static_cast<std::size_t>(2 * k)];
            const MadeBox& pull = made[static_cast<std::size_t>(2 * k + 1)];
            EXPECT_EQ(hurt.tick - start, 10 * (k + 1));
            EXPECT_EQ(pull.tick, hurt.tick);
            EXPECT_EQ(hurt.damage, 42);
            EXPECT_EQ(pull.damage, 0);
            EXPECT_EQ(pull.x_scale, 250);
        }
        EXPECT_EQ(lived, 10 * pulses + 11);
        EXPECT_EQ(made.back().damage, 63);
        EXPECT_EQ(made.back().tick - start, lived);
        run.world.destroy(c.id());
    }
}

// Each pulse sets an actor of another team inside the pull box moving
// toward the disk at 8 px a tick, on either side, without hurting it.
TEST_F(IcicleDisk, ItsPullDrawsActorsOfAnotherTeamTowardItAt8PxATick) {
    for (const eng::Real side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        const sys_entity& c = caster(1000);
        sys_entity& m = monster(1000);
        sys_entity& ally = actor(kMonster, 1000, 0);
        const pro_icicle_disk& disk = create_icicle_disk(c, 0);
        ticks(9);
        m.x = disk.x + 200 * side;
        ally.x = disk.x - 200 * side;
        const eng::Real hp = m.e_status_1[1];
        ticks(1);
        EXPECT_EQ(m.sspeed, -8 * side);
        EXPECT_EQ(m.e_status_1[1], hp);
        EXPECT_EQ(ally.sspeed, 0);
        run.world.destroy(disk.id());
        for (const eng::InstId id : {c.id(), m.id(), ally.id()}) run.world.destroy(id);
    }
}

}  // namespace
}  // namespace vm
