/*
 * Checks the lookup from element number to colour against a fixed table, in which the numbers
 * tried outside 1 to 6 give white, 16777215.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "game/data/element_colour.h"

namespace vm {
namespace {

using eng::Colour;

TEST(ElementColour, OneToSixHaveTheirColoursAndEveryOtherValueIsWhite) {
    const std::array<std::pair<int, Colour>, 10> cases = {{
        {1, 255},
        {2, 16711680},
        {3, 16776960},
        {4, 128},
        {5, 8388736},
        {6, 65535},
        {0, 16777215},
        {7, 16777215},
        {-1, 16777215},
        {99, 16777215},
    }};
    for (const auto& [element, colour] : cases)
        EXPECT_EQ(re_get_element_color(element), colour) << element;
    // Red sits in the lowest byte and blue in the third, so 255 is pure red and 255 x 65536 =
    // 16711680 is pure blue.
    EXPECT_EQ(re_get_element_color(1), eng::make_colour(255, 0, 0));
    EXPECT_EQ(re_get_element_color(2), eng::make_colour(0, 0, 255));
}

}  // namespace
}  // namespace vm
