#include <gtest/gtest.h>

#include <vector>

#include "game/actors/projectiles/iron_halo.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class IronHalo : public ProjectileRoom {};

// It strikes every 20 ticks for its 600 ticks (30 boxes), each riding on its
// caster and able to hit 1 + level actors, then closes and is gone 11 ticks
// later; the same actor is hit again by the next box.
TEST_F(IronHalo, StrikesThirtyTimesRidingOnItsCasterThenCloses) {
    const sys_entity& c = caster();
    sys_entity& m = monster(c.x + 40);
    const pro_ironhalo& halo = create_iron_halo(c, 2);
    EXPECT_EQ(halo.depth, c.depth + 1);
    const int lived = ticks_until_gone(halo.id());
    const std::vector<MadeBox> made = boxes_of(c.id());
    ASSERT_EQ(made.size(), 30u);
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(made[k].tick, 20 * static_cast<int>(k + 1));
        EXPECT_EQ(made[k].target_max, 3);
        EXPECT_EQ(made[k].follow, c.id());
        EXPECT_EQ(made[k].damage, 48);
    }
    EXPECT_EQ(lived, 600 + 11);
    // The monster was hit by more than one box.
    EXPECT_LT(m.e_status_1[1], m.e_status_1[0] - 48 * 3);
}

TEST_F(IronHalo, ItClosesAtTheFirstStrikeTimeWithItsCasterGone) {
    sys_entity& c = caster();
    const pro_ironhalo& halo = create_iron_halo(c, 0);
    ticks(30);
    run.world.destroy(c.id());
    EXPECT_EQ(ticks_until_gone(halo.id()), 10 + 11);
    EXPECT_EQ(boxes.size(), 1u);
}

// A hit holds its spin, and only its spin, for the hit's 5 ticks of hit-stop.
TEST_F(IronHalo, AHitHoldsItsSpinForTheHitStop) {
    const sys_entity& c = caster();
    monster(c.x + 40);
    const pro_ironhalo& halo = create_iron_halo(c, 0);
    ticks(20);
    const eng::Real angle = halo.image_angle;
    ticks(1);
    EXPECT_EQ(halo.time[2], 4);
    ticks(4);
    EXPECT_EQ(halo.image_angle, angle);
    ticks(1);
    EXPECT_NE(halo.image_angle, angle);
}

}  // namespace
}  // namespace vm
