/*
 * Checks the lookups that turn a grade into a colour and a size, and a number into an element or
 * epic name. Each is called directly, with no fixture.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/items/option_summary.h"

namespace vm {
namespace {

TEST(ItemLooks, GradeColours) {
    // Grades 4 to 100 share one colour, a higher grade has its own, and negative grades are grey.
    const std::array<std::pair<int, Colour>, 10> cases = {{
        {0, 16777215},
        {1, 16761949},
        {2, 16732306},
        {3, 13519871},
        {4, 2987519},
        {7, 2987519},
        {100, 2987519},
        {101, 2490364},
        {-1, 11184810},
        {-50, 11184810},
    }};
    for (const auto& [grade, colour] : cases) EXPECT_EQ(re_get_grade_color(grade), colour) << grade;
}

TEST(ItemLooks, GradeSizes) {
    // The bands differ from those of the colours: here 100 already belongs to the top size, and
    // negative grades count as 0.
    const std::array<std::pair<int, int>, 10> cases = {{
        {-3, 0},
        {0, 0},
        {1, 0},
        {2, 1},
        {3, 2},
        {4, 3},
        {5, 3},
        {99, 3},
        {100, 4},
        {101, 4},
    }};
    for (const auto& [grade, size] : cases) EXPECT_EQ(re_get_grade_size(grade), size) << grade;
}

TEST(ItemLooks, NamesOutsideTheirRangesAreEmpty) {
    for (int e : {0, -1, 8}) EXPECT_EQ(re_get_element_name(e), "") << e;
    for (int n : {0, 10, -2}) EXPECT_EQ(re_get_item_epicname(n), "") << n;
}

}  // namespace
}  // namespace vm
