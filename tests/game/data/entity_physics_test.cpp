/*
 * Checks the movement values that the physics fill writes for each type. The fill keeps two
 * copies, a base in e_physics_orig and a working copy in e_physics, and both must match the type's
 * row right after it. A second test shows that filling again discards changes made to the working
 * copy.
 */
#include "game/data/entity_physics.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>

namespace vm {
namespace {

struct PhysicsCase {
    int type;
    // The seven values follow the cell order of e_physics_orig, so cell 4 is acceleration, 5 is
    // walk speed and 6 is the jump.
    std::array<Real, 7> expected;
    friend void PrintTo(const PhysicsCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class PhysicsByType : public testing::TestWithParam<PhysicsCase> {};

TEST_P(PhysicsByType, BaseAndWorkingValuesMatchTheTypeRow) {
    EntityTables e;
    re_entity_physics_init(e, GetParam().type);
    EXPECT_EQ(e.e_physics_orig, GetParam().expected);
    EXPECT_EQ(e.e_physics, e.e_physics_orig);
    // This is the tangent of the slope angle, and tan 60 degrees = 1.7320508. All rows below have
    // a slope of 60, so one constant serves them all; a type with another slope would need its own
    // expected value.
    EXPECT_NEAR(e.vertical_grade, 1.7320508, 1e-7);
}

// gravity, fall cap, friction, slope, acceleration, walk speed, jump
INSTANTIATE_TEST_SUITE_P(Types, PhysicsByType,
                         testing::Values(PhysicsCase{0, {0.6, 32, 0.3, 60, 1, 4, 16.2}},
                                         PhysicsCase{1, {0.6, 32, 0.3, 60, 1, 4, 16.2}},
                                         PhysicsCase{2, {0.6, 32, 0.3, 60, 1, 4.5, 16.2}},
                                         PhysicsCase{1040, {0.6, 32, 0.3, 60, 1, 4, 16.2}},
                                         PhysicsCase{100, {0.6, 32, 0.3, 60, 1, 3, 16}},
                                         PhysicsCase{1000, {0.6, 32, 0.3, 60, 1, 3, 16}},
                                         PhysicsCase{1050, {0.6, 32, 0.3, 60, 1, 3, 16}},
                                         PhysicsCase{1001, {0.6, 32, 0.4, 60, 1, 3, 16}},
                                         PhysicsCase{1012, {0.6, 32, 0.3, 60, 0.6, 5, 16}},
                                         PhysicsCase{1023, {0.6, 32, 0.25, 60, 0.8, 3, 8}},
                                         PhysicsCase{1017, {0.6, 32, 0.35, 60, 1, 2, 0}},
                                         PhysicsCase{1025, {0.02, 32, 0.25, 60, 0.8, 3, 0}},
                                         PhysicsCase{1052, {0.6, 32, 0.35, 60, 0, 0, 16}},
                                         PhysicsCase{1031, {0.6, 32, 0.3, 60, 0.6, 4, 15}},
                                         PhysicsCase{1032, {0.6, 32, 1, 60, 0, 0, 0}},
                                         PhysicsCase{1034, {0.6, 32, 0.25, 60, 3, 4, 10}},
                                         PhysicsCase{1035, {0.6, 32, 0.35, 60, 0.5, 6, 0}},
                                         PhysicsCase{1037, {0.6, 32, 0.35, 60, 0.6, 0.6, 0}},
                                         PhysicsCase{kEntityPet, {0.6, 32, 0.3, 60, 1, 3, 16}},
                                         PhysicsCase{5555, {0.6, 32, 0.3, 60, 1, 3, 16}}));

// The stat derivation scales acceleration and walk speed in the working copy. A refill must start
// again from the type's values, 0.6 and 5 for type 1005, or an earlier scaling would persist.
TEST(Physics, RefillDropsAnEarlierMovementScaling) {
    EntityTables e;
    re_entity_physics_init(e, 1005);
    e.e_physics[4] = 99;
    e.e_physics[5] = 99;
    re_entity_physics_init(e, 1005);
    EXPECT_EQ(e.e_physics[4], 0.6);
    EXPECT_EQ(e.e_physics[5], 5);
}

}  // namespace
}  // namespace vm
