#include <gtest/gtest.h>

#include "game/items/option_summary.h"

namespace vm {
namespace {

Real cell(const std::string& s, Real level, const char* main, int id, int field = 0) {
    return item_option_table(s, level,
                             main)[static_cast<std::size_t>(id)][static_cast<std::size_t>(field)];
}

TEST(OptionTable, MainOptionIsScaledByRefineAndGrade) {
    EXPECT_EQ(cell("1:0|2:0|3:100", 10, "3", 3), 80);   // ratio 0.8
    EXPECT_EQ(cell("1:9|2:2|3:100", 10, "3", 3), 154);  // round(100 x 1.45) + 9
    EXPECT_EQ(cell("1:2|2:1|3:95|5:108", 10, "3", 3), 96);
    EXPECT_EQ(cell("1:2|2:1|3:95|5:108", 10, "3", 5), 140);
    EXPECT_EQ(cell("1:9|2:4|4:100", 10, "4", 4), 183);        // round(100 x 1.74) + 9
    EXPECT_EQ(cell("1:0|2:0|44:100:1:3", 10, "44", 44), 40);  // round(50 x 0.8)
    // An option that is not the given main option keeps its plain value.
    EXPECT_EQ(cell("1:9|2:4|3:100", 10, "4", 3), 100);
}

TEST(OptionTable, ValuesByOptionFamily) {
    struct Case {
        int id;
        Real roll;
        Real level;
        Real want;
    };
    const std::vector<Case> cases = {
        {5, 100, 10, 130},                       // 10 + round(120)
        {7, 90, 10, 8},                          // round((-0.2 + 1) x 10)
        {10, 110, 10, 12},   {11, 90, 1, 0.01},  // the floor of 0.01
        {13, 110, 72, 0.15},                     // 0.01 + 14 / 100
        {16, 100, 10, 0.03},                     // 0.01 + 2 / 100
        {17, 110, 10, 0.05}, {20, 90, 10, 0.01},
        {21, 95, 10, 0.08},  // the magnet takes 0.008 a point
        {25, 100, 10, 0.03}, {29, 85, 10, 0},
        {30, 110, 10, 0.05},  // as option 16
        {41, 100, 1, 0.01},  {45, 105, 1, 0.04},
        {14, 100, 10, 50},  // round(r x 0.01 x L x 10 x 0.5)
        {3, 95, 1, 10},     // 9.5: an exact half goes away from zero
    };
    for (const Case& c : cases) {
        const std::string s =
            "1:0|2:0|" + std::to_string(c.id) + ":" + std::to_string(int(c.roll)) + ":1:1";
        EXPECT_NEAR(cell(s, c.level, "", c.id), c.want, 1e-12) << "option " << c.id;
    }
}

TEST(OptionTable, FurtherFieldsAreCopiedAsWritten) {
    const std::string s = "1:3|2:2|3:97|5:108|42:101:12|14:93:4|44:100:2:5|43:90:10|33:100:150";
    const OptionTable t = item_option_table(s, 10, "3");
    EXPECT_EQ(t[14][1], 4);
    EXPECT_EQ(t[42][0], 1);
    EXPECT_EQ(t[42][1], 12);
    EXPECT_EQ(t[43][0], 1);
    EXPECT_EQ(t[43][1], 10);
    EXPECT_EQ(t[44][1], 2);
    EXPECT_EQ(t[44][2], 5);
    EXPECT_EQ(t[33][1], 0);           // the status power is not read
    EXPECT_EQ(t[1][0] + t[2][0], 0);  // refine and grade give no cells
}

TEST(OptionTable, EmptyOrMalformedStringsGiveZeros) {
    for (const char* s : {"", "1:3", "junk", "|3:100"}) {
        const OptionTable t = item_option_table(s, 10, "3");
        for (const auto& row : t) {
            for (Real c : row) EXPECT_EQ(c, 0) << s;
        }
    }
    EXPECT_EQ(cell("1:0|2:0|3:100||5:100", 10, "3", 5), 0);  // read up to the empty entry
}

TEST(OptionTable, ARepeatedOptionKeepsTheLaterEntry) {
    EXPECT_EQ(cell("1:0|2:0|14:100:3|14:100:5", 10, "3", 14, 1), 5);
}

TEST(OptionTable, ExtractModeZeroAnswersTheTable) {
    const OptionExtractResult x = re_item_option_extract("1:0|2:0|3:100", 10, "3", kExtractTable);
    ASSERT_TRUE(std::holds_alternative<OptionTable>(x));
    EXPECT_EQ(std::get<OptionTable>(x)[3][0], 80);
}

}  // namespace
}  // namespace vm
