/*
 * Uses three different channel values, so a swapped red and blue would show.
 */
#include "engine/core/types.h"

#include <gtest/gtest.h>

TEST(Colour, ChannelsComeBackFromTheBgrInteger) {
    const eng::Colour c = eng::make_colour(12, 34, 56);
    EXPECT_EQ(eng::colour_red(c), 12);
    EXPECT_EQ(eng::colour_green(c), 34);
    EXPECT_EQ(eng::colour_blue(c), 56);
}
