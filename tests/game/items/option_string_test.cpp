/*
 * Checks the text form in which an item keeps its options: entries set apart by "|", each with an
 * id and further fields set apart by ":". option_entries splits such a text and option_string_join
 * puts it together again; reading one field and replacing one follow the same splitting rules.
 * Empty and malformed texts are part of the contract, so the tests spell out where reading stops.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/items/options.h"

namespace vm {
namespace {

TEST(OptionString, EntriesAndFieldsOfTheExampleString) {
    const auto e = option_entries("1:3|2:2|3:97|5:108|42:101:12|14:93:4");
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[4], (OptionEntry{"42", "101", "12"}));
    EXPECT_EQ(e[5], (OptionEntry{"14", "93", "4"}));
    EXPECT_EQ(option_string_join(e), "1:3|2:2|3:97|5:108|42:101:12|14:93:4");
}

TEST(OptionString, ReadingStopsAtTheFirstEmptyEntryAndNeedsASeparator) {
    // The empty third entry ends the reading, so 3:100 is lost although it is well formed. A "|"
    // at the very end adds no entry.
    EXPECT_EQ(option_entries("1:3|2:1||3:100").size(), 2u);
    EXPECT_EQ(option_entries("1:3|2:1|").size(), 2u);
    EXPECT_TRUE(option_entries("1:3").empty());  // no "|": no entry at all
    EXPECT_TRUE(option_entries("").empty());
    // An entry without ":" has no fields.
    EXPECT_TRUE(option_entries("7|1:2")[0].empty());
}

TEST(OptionString, GetOrigAnswersTheFieldOfTheFirstEntryOfThatId) {
    struct Case {
        const char* s;
        const char* id;
        int field;
        const char* want;
    };
    const std::array<Case, 8> cases = {{
        {"1:3|2:1|3:100", "1", 1, "3"},
        {"1:3|2:1|3:100", "7", 1, ""},
        {"1:3|2:1|3:100", "3", 0, "3"},
        {"1:3|2:1|3:100", "3", 2, ""},  // no such field
        {"1:3|2:1|3:100", "3", -1, ""},
        {"1:3|2:1|42:101:12", "42", 2, "12"},
        {"1:3|2:1|2:4", "2", 1, "1"},  // the first of a repeated id
        {"1:3", "1", 1, ""},           // a text without "|" holds nothing
    }};
    for (const Case& c : cases) {
        // A missing id, a field past the end and a negative field all answer the empty text, so a
        // caller cannot tell these cases apart.
        EXPECT_EQ(re_item_option_get_orig(c.s, c.id, c.field), c.want) << c.s << " " << c.id;
    }
}

TEST(OptionString, FixReplacesOneFieldOfEveryEntryOfThatId) {
    EXPECT_EQ(re_item_option_fix("1:3|2:1|3:100", "1", 1, Real{4}), "1:4|2:1|3:100");
    // Neither a missing field nor a missing id is added; the text comes back as it was.
    EXPECT_EQ(re_item_option_fix("1:3|2:1|3:100", "1", 2, Real{4}), "1:3|2:1|3:100");
    EXPECT_EQ(re_item_option_fix("1:3|2:1|3:100", "9", 1, Real{4}), "1:3|2:1|3:100");
    // All entries of a repeated id are changed here, whereas re_item_option_get_orig reads just
    // the first.
    EXPECT_EQ(re_item_option_fix("1:0|44:100:1:3|44:95:2:0", "44", 3, "5"),
              "1:0|44:100:1:5|44:95:2:5");
    // A malformed string is written back only up to its first empty entry.
    EXPECT_EQ(re_item_option_fix("1:3|2:1||3:100", "2", 1, Real{2}), "1:3|2:2");
    EXPECT_EQ(re_item_option_fix("", "2", 1, Real{2}), "");
}

TEST(OptionString, FixWithAnOutOfRangeNumberSaturatesInsteadOfOverflowingTheCast) {
    // Numbers are written as whole 64-bit values. 1e300 does not fit, so the result stops at the
    // largest such value, and -1e300 at the smallest.
    EXPECT_EQ(re_item_option_fix("1:3|2:1", "1", 1, Real{1e300}), "1:9223372036854775807|2:1");
    EXPECT_EQ(re_item_option_fix("1:3|2:1", "1", 1, Real{-1e300}), "1:-9223372036854775808|2:1");
}

TEST(OptionString, RollStarsMarkPerfectAndGoodRolls) {
    // From 108 up a roll gets the filled star, from 105 to 107 the hollow one, and below that
    // none.
    EXPECT_EQ(re_item_option_get_grade(110), "\u2605");
    EXPECT_EQ(re_item_option_get_grade(108), "\u2605");
    EXPECT_EQ(re_item_option_get_grade(107), "\u2606");
    EXPECT_EQ(re_item_option_get_grade(105), "\u2606");
    EXPECT_EQ(re_item_option_get_grade(104), "");
    EXPECT_EQ(re_item_option_get_grade(90), "");
}

TEST(OptionString, FieldsReadAsNumbersAndAnythingElseAsZero) {
    EXPECT_EQ(option_number("108"), 108);
    EXPECT_EQ(option_number("-100"), -100);
    EXPECT_EQ(option_number(""), 0);
    EXPECT_EQ(option_number("n"), 0);
    // The whole field must be a number: "12x" is 0 and not 12.
    EXPECT_EQ(option_number("12x"), 0);
}

}  // namespace
}  // namespace vm
