#include <gtest/gtest.h>

#include <vector>

#include "game/actors/projectiles/frozen_orb.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class FrozenOrb : public ProjectileRoom {};

// An orb of level L pulses 4 + L times, the first in its first tick and
// then every 15 ticks; only the last deals 0.78 times its damage with the
// hard knock, and it ends 15 ticks after that.
TEST_F(FrozenOrb, PulsesFourPlusLevelTimesTheLastHittingHardest) {
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        boxes.clear();
        const sys_entity& c = caster();
        const pro_frozenorb& orb = create_frozen_orb(c, level);
        EXPECT_EQ(orb.image_alpha, 0);
        const int start = ticks_run;
        const int lived = ticks_until_gone(orb.id());
        const std::vector<MadeBox> made = boxes_of(c.id());
        const int pulses = 4 + level;
        ASSERT_EQ(made.size(), static_cast<std::size_t>(pulses));
        for (int k = 0; k < pulses; ++k) {
            const MadeBox& b = made[static_cast<std::size_t>(k)];
            const bool last = k == pulses - 1;
            EXPECT_EQ(b.tick - start, 1 + 15 * k);
            EXPECT_DOUBLE_EQ(b.damage, last ? 78 : 38);
            EXPECT_EQ(b.stiff, last ? 16 : 5);
        }
        EXPECT_EQ(lived, 1 + 15 * pulses);
        run.world.destroy(c.id());
    }
}

TEST_F(FrozenOrb, WithItsCasterGoneItPulsesNothingButStillEnds) {
    sys_entity& c = caster();
    const pro_frozenorb& orb = create_frozen_orb(c, 0);
    run.world.destroy(c.id());
    EXPECT_EQ(ticks_until_gone(orb.id()), 61);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace vm
