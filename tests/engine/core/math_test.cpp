/*
 * Pins down number conversion that saturates where a plain cast would be undefined, and angles in
 * degrees on a y axis that points down.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(ToInt, TruncatesLikeACastAndSaturatesOutOfRange) {
    const struct {
        double x;
        int want;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0, 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {2147483647.5, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::to_int(c.x), c.want) << c.x;
    EXPECT_EQ(eng::to_int64(1e300), INT64_MAX);
    EXPECT_EQ(eng::to_int64(-4.5), -4);
}

TEST(Angles, YGrowsDownward) {
    EXPECT_NEAR(eng::lengthdir_y(1, 90), -1, 1e-12);
    EXPECT_NEAR(eng::point_direction(0, 0, 0, -10), 90, 1e-12);
    // 10 - 350 is -340, and adding a full turn of 360 gives 20.
    EXPECT_NEAR(eng::angle_difference(10, 350), 20, 1e-12);
}
