#include <gtest/gtest.h>

#include <vector>

#include "game/actors/projectiles/light_sphere.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class LightSphere : public ProjectileRoom {};

// A sphere of level L lives 150 + 50 L ticks drifting 1 px a tick, strikes
// every 30 ticks (2 or 3 targets) also while it fades, and fades in 11.
TEST_F(LightSphere, StrikesEvery30TicksForItsLifeAndWhileItFades) {
    sys_entity& c = caster();
    c.e_direction = -1;
    const pro_b_sphere& sphere = create_light_sphere(c, 1);
    EXPECT_EQ(sphere.x, c.x - 75);
    const int lived = ticks_until_gone(sphere.id());
    EXPECT_EQ(lived, 200 + 11);
    const std::vector<MadeBox> made = boxes_of(c.id());
    ASSERT_EQ(made.size(), 7u);
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(made[k].tick, 30 * static_cast<int>(k + 1));
        EXPECT_EQ(made[k].x, c.x - 75 - 30 * static_cast<eng::Real>(k + 1));
        EXPECT_GE(made[k].target_max, 2);
        EXPECT_LE(made[k].target_max, 3);
        EXPECT_EQ(made[k].element, 6);
    }
}

}  // namespace
}  // namespace vm
