#include "game/items/progression.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Progression, ExperienceCurveMatchesTheLevelTable) {
    struct Case {
        int level, needed;
    };
    const Case cases[] = {
        {0, 0},        {1, 393},      {2, 1152},     {3, 2326},     {10, 24743},
        {23, 149347},  {24, 192724},  {36, 580243},  {48, 1383404}, {60, 2906094},
        {71, 4398670}, {72, 6992513}, {79, 8872154}, {80, 9163393},
    };
    for (const Case& c : cases) EXPECT_EQ(re_get_next_exp(c.level), c.needed) << c.level;
}

TEST(Progression, ExperienceCurveGrowsWithEveryLevel) {
    for (int level = 0; level < 80; ++level)
        EXPECT_LT(re_get_next_exp(level), re_get_next_exp(level + 1)) << level;
}

TEST(Progression, SpecialStatBonusesMatchTheUpgradeTable) {
    struct Case {
        int level, base10, base5;
    };
    const Case cases[] = {
        {1, 11, 6},     {3, 33, 17},    {6, 66, 33},    {7, 84, 42},    {13, 169, 85},
        {25, 375, 188}, {37, 629, 315}, {43, 731, 366}, {49, 882, 441}, {71, 1278, 639},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(re_pc_get_spstat_value(c.level, 10), c.base10) << c.level;
        EXPECT_EQ(re_pc_get_spstat_value(c.level, 5), c.base5) << c.level;
    }
}

TEST(Progression, SpecialStatBonusHasNoStepAtFortyThree) {
    // 42 and 43 share the multiplier 1.7; 48 and 49 straddle the last step.
    EXPECT_EQ(re_pc_get_spstat_value(42, 10), 714);
    EXPECT_EQ(re_pc_get_spstat_value(48, 10), 816);
    EXPECT_EQ(re_pc_get_spstat_value(0, 5), 0);
    EXPECT_EQ(re_pc_get_spstat_value(-3, 5), 0);
}

}  // namespace
}  // namespace vm
