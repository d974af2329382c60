/*
 * Checks the behaviour switches that the type fill writes into the entity tables. flags_of reads
 * nine cells through entity_flag into one array, which the parameterised test compares with a row
 * per type. Two further tests cover the blend colour and a second fill of the same tables with
 * another type.
 */
#include "game/data/entity_flags.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>

namespace vm {
namespace {

// no gauge, solid, facing, scheme, no knock x, no knock y, wobble, super armor, material
using Flags = std::array<Real, 9>;

// The order here must match the rows of FlagCase, because the arrays are compared by position and
// a swap would still compile.
Flags flags_of(const EntityTables& e) {
    return {entity_flag(e, kFlagNoGauge),     entity_flag(e, kFlagSolid),
            entity_flag(e, kFlagFixedFacing), entity_flag(e, kFlagScheme),
            entity_flag(e, kFlagNoKnockX),    entity_flag(e, kFlagNoKnockY),
            entity_flag(e, kFlagWobble),      entity_flag(e, kFlagSuperArmor),
            entity_flag(e, kFlagMaterial)};
}

struct FlagCase {
    int type;
    Flags expected;
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class FlagsByType : public testing::TestWithParam<FlagCase> {};

TEST_P(FlagsByType, CellsMatchTheTypeRow) {
    EntityTables e;
    re_entity_type_init(e, GetParam().type);
    EXPECT_EQ(flags_of(e), GetParam().expected);
    // On new tables the solid member agrees with the solid cell. That does not hold after a
    // refill, where the member can stay true while the cell is 0.
    EXPECT_EQ(e.solid, GetParam().expected[1] == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FlagsByType,
    testing::Values(
        FlagCase{0, {0, 0, 0, 1, 0, 0, 0, 0, 1}}, FlagCase{2, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
        FlagCase{1040, {0, 0, 0, 1, 0, 0, 0, 0, 1}}, FlagCase{100, {1, 0, 1, 2, 1, 1, 0, 0, 2}},
        FlagCase{1001, {1, 1, 1, 2, 0, 1, 0, 0, 0}}, FlagCase{1000, {0, 0, 0, 2, 0, 0, 1, 0, 0}},
        FlagCase{1022, {0, 0, 0, 2, 0, 1, 1, 0, 0}}, FlagCase{1051, {0, 0, 0, 2, 0, 0, 0, 0, 1}},
        FlagCase{1033, {0, 0, 0, 2, 0, 1, 0, 0, 0}}, FlagCase{1036, {0, 0, 0, 2, 0, 1, 0, 0, 2}},
        FlagCase{1017, {0, 0, 0, 2, 1, 1, 0, 1, 2}}, FlagCase{1037, {0, 0, 0, 2, 0, 1, 0, 1, 2}},
        FlagCase{1027, {0, 0, 1, 2, 1, 1, 0, 0, 0}}, FlagCase{1032, {0, 0, 0, 2, 1, 1, 0, 0, 2}},
        FlagCase{1052, {0, 0, 0, 2, 1, 1, 0, 0, 0}}, FlagCase{1024, {0, 0, 0, 2, 0, 0, 0, 0, 0}},
        FlagCase{777, {0, 0, 0, 2, 0, 0, 0, 0, 0}}));

// The colour is set by the same fill as the switches, so both tables need only
// re_entity_type_init.
TEST(Flags, OnlyTheDoubleDrawsBlack) {
    EntityTables dbl, pc;
    re_entity_type_init(dbl, kEntityDouble);
    re_entity_type_init(pc, 0);
    EXPECT_EQ(dbl.image_blend, eng::kBlack);
    EXPECT_EQ(pc.image_blend, eng::kWhite);
}

TEST(Flags, RefillForAnotherTypeClearsEveryOldSwitchButSolid) {
    EntityTables e;
    re_entity_type_init(e, 1001);
    // Type 1001 sets several switches that 1024 leaves at 0, but neither row covers this cell. It
    // shows that the whole block is cleared first and not just the cells the new type writes.
    e.e_entity[5][2] = 7;  // a stray cell inside the cleared block
    re_entity_type_init(e, 1024);
    EXPECT_EQ(flags_of(e), (Flags{0, 0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(e.e_entity[5][2], 0);
    EXPECT_TRUE(e.solid);  // a solid is never made unsolid again
}

}  // namespace
}  // namespace vm
