/*
 * Checks the helpers that fill placeholders in a text and that add a Korean particle to a word.
 * The placeholder functions take all their input as arguments, whereas the particle filter depends
 * on the current language table, so its tests call localize_create first.
 */
#include <gtest/gtest.h>

#include "engine/core/str.h"
#include "game/core/global2.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"

namespace vm {
namespace {

TEST(StringPass, FillsEveryFirstPlaceholder) {
    EXPECT_EQ(x_string_pass_1("no mark", "5"), "no mark");
    EXPECT_EQ(x_string_pass_1("%%1 and %%1", "5"), "5 and 5");
    EXPECT_EQ(x_string_pass_1("%%1 of %%2", "5"), "5 of %%2");
    // A lone percent sign is ordinary text; only the full mark is replaced.
    EXPECT_EQ(x_string_pass_1("30% off %%1", "x"), "30% off x");
    EXPECT_EQ(x_string_pass_1("", "x"), "");
}

TEST(StringPass, ValueHoldingTheMarkIsFilledOnlyAsOftenAsTheTextHadIt) {
    // One mark in the text: one replacement, so the value's own mark stays.
    EXPECT_EQ(x_string_pass_1("[%%1]", "%%1"), "[%%1]");
    // Two marks: the second replacement takes the leftmost, inside the value.
    EXPECT_EQ(x_string_pass_1("%%1 %%1", "a%%1"), "aa%%1 %%1");
}

TEST(StringPass, SecondPassFillsMarksTheFirstValueBrought) {
    EXPECT_EQ(x_string_pass_2("%%2 costs %%1", "Sword", "300Gold"), "300Gold costs Sword");
    // The first pass gives "Buy x%%2?", and the second then fills the mark that came with the
    // value: "Buy x9?".
    EXPECT_EQ(x_string_pass_2("Buy %%1?", "x%%2", "9"), "Buy x9?");
    EXPECT_EQ(x_string_pass_2("%%1", "a", "b"), "a");
    EXPECT_EQ(x_string_pass_2("%%2%%2", "a", "b"), "bb");
}

TEST(KoreanParticle, ChoosesByTheLastSyllableInTheKoreanTable) {
    global2_create();
    localize_create(7);
    const std::string ga = eng::str::chr(44032);    // open syllable
    // Unicode lays out Hangul syllables from 44032 in groups of 28, the first of each group having
    // no final consonant. 44033 is offset 1 and 55203 is offset 11171, which leaves 27, so both
    // have one.
    const std::string gak = eng::str::chr(44033);   // same syllable with a final consonant
    const std::string last = eng::str::chr(55203);  // last syllable, final consonant
    // Only the last character decides. An open syllable takes the second particle; a digit, Latin
    // letter, bracket or empty word takes the first, even when an open syllable stands before it.
    const struct {
        std::string word;
        std::string want;
    } cases[] = {
        {ga, ga + "B"}, {gak, gak + "A"},      {"x" + ga, "x" + ga + "B"}, {ga + "7", ga + "7A"},
        {"Lv", "LvA"},  {ga + ")", ga + ")A"}, {last, last + "A"},         {"", "A"},
    };
    for (const auto& c : cases) EXPECT_EQ(x_korean_name_filter(c.word, "A", "B"), c.want) << c.word;
}

TEST(KoreanParticle, EveryOtherTableLeavesTheWordAlone) {
    for (int option : {0, 1, 8, 9}) {
        global2_create();
        localize_create(option);
        EXPECT_EQ(x_korean_name_filter(eng::str::chr(44032), "A", "B"), eng::str::chr(44032));
        // An empty word stays empty here, while the Korean table turns it into the first particle.
        EXPECT_EQ(x_korean_name_filter("", "A", "B"), "");
    }
}

}  // namespace
}  // namespace vm
