#include <gtest/gtest.h>

#include "game/actors/projectiles/boulder_rock.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class BoulderRock : public ProjectileRoom {};

// With nothing below, it falls its 500 px in 32 ticks and bursts there.
TEST_F(BoulderRock, FallsAtMost32Ticks) {
    run.world.destroy_type<block_0>();
    sys_entity& c = caster();
    c.y = 0;
    const pro_boulder_rock& rock = create_boulder_rock(c);
    EXPECT_EQ(rock.x_power, 8);
    EXPECT_EQ(ticks_until_gone(rock.id()), 32);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, c.x + 32 * 8);
    EXPECT_EQ(boxes[0].y, 32 * 16);
    EXPECT_EQ(boxes[0].damage, 100);
}

// It ends one frame after it enters the floor: the solid test looks where
// it stood when the frame began.
TEST_F(BoulderRock, EndsOneFrameAfterMeetingASolid) {
    sys_entity& c = caster();
    c.y = 100;
    const pro_boulder_rock& rock = create_boulder_rock(c);
    const eng::InstId id = rock.id();
    int entered = -1;
    int n = 0;
    while (run.world.exists(id) && n < 40) {
        ticks(1);
        ++n;
        if (entered < 0 && run.world.exists(id) && !run.collision.place_free(rock, rock.x, rock.y))
            entered = n;
    }
    ASSERT_GT(entered, 0);
    EXPECT_EQ(n, entered + 1);
    EXPECT_EQ(boxes.size(), 1u);
}

// An actor of another team in its way ends it, and the burst hits it.
TEST_F(BoulderRock, AnActorOfAnotherTeamEndsItAndTakesTheBurst) {
    sys_entity& c = caster();
    c.y = 200;
    sys_entity& m = monster(c.x + 100);
    const eng::Real hp = m.e_status_1[1];
    const pro_boulder_rock& rock = create_boulder_rock(c);
    EXPECT_LT(ticks_until_gone(rock.id()), 14);
    ticks(1);
    EXPECT_LT(m.e_status_1[1], hp);
}

}  // namespace
}  // namespace vm
