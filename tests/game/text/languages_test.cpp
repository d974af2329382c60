/*
 * Checks the tables that localize_create builds for the language options: type code, font slots,
 * tip count, and the entries copied from other entries of the same table. A call to
 * localize_create also makes its table the one loc() returns, and the font ids land in the shared
 * object behind g2(), so a test builds one language and reads it before it builds the next. The
 * expected traits per option sit in one array, and the later tests probe single rules, such as how
 * an operating system's language code picks an option.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/core/global2.h"
#include "game/text/languages.h"

namespace vm {
namespace {

struct Identity {
    int option;
    const char* type;
    std::array<int, 6> fonts;  // FONT_12, FONT_16, MOBNAME_12, BUFFNAME_16, DEFUALT_12, DEFUALT_16
    // The highest tip index, not the number of tips: a table with 17 holds 18 tips, 0 to 17.
    int tip_count;
};

constexpr std::array<int, 6> kLatin = {4, 5, 0, 1, 2, 3};
constexpr std::array<int, 6> kKorean = {10, 11, 6, 7, 8, 9};
// Four ids fill six slots here, since 14 and 15 each serve two of them.
constexpr std::array<int, 6> kChinese = {14, 15, 12, 13, 14, 15};

// The type code does not identify an option: 8 reports "en" just as 0 does, yet has the Chinese
// fonts and a tip count of its own. Lookups have to go by option.
const Identity kIdentities[] = {
    {0, "en", kLatin, 17},
    {1, "de", kLatin, 15},
    {2, "es", kLatin, 15},
    {3, "fr", kLatin, 17},
    {4, "ru", kLatin, 15},
    {5, "pt", kLatin, 15},
    {6, "tr", kLatin, 15},
    {7, "ko", kKorean, 17},
    {8, "en", kChinese, 14},
    {9, "zh_tw", kChinese, 17},
    {10, "ja", kLatin, 17},
    {11, "th", kLatin, 17},
    // Only a damaged options chunk holds these; they read as English.
    {12, "en", kLatin, 17},
    {255, "en", kLatin, 17},
    {-1, "en", kLatin, 17},
};

std::array<int, 6> font_slots() {
    const auto& g = g2();
    return {g.FONT_12,          g.FONT_16,         g.FONT_MOBNAME_12,
            g.FONT_BUFFNAME_16, g.FONT_DEFUALT_12, g.FONT_DEFUALT_16};
}

TEST(LanguageObjects, EachOptionMakesItsLanguageWithCodeFontsAndTipCount) {
    for (const auto& want : kIdentities) {
        SCOPED_TRACE("lang_option " + std::to_string(want.option));
        // font_slots reads through g2(), so global2 has to exist before the table sets its fonts
        // there.
        global2_create();
        const auto& t = localize_create(want.option);
        EXPECT_EQ(t.LANG_TYPE, want.type);
        EXPECT_EQ(font_slots(), want.fonts);
        EXPECT_EQ(t.LANG_TIP_COUNT, want.tip_count);
        EXPECT_EQ(static_cast<int>(t.LANG_TIP.size()), want.tip_count + 1) << "tips have no gaps";
        EXPECT_EQ(&loc(), &t);
    }
}

// Derived entries are compared with their sources, not with literals, so the same checks hold in
// all twelve tables whatever the translation. A new word in LANG_STAT[4], for example, has to
// reach option entries 3 and 14 and LANG_EASY_STRING[0] as well.
TEST(LanguageObjects, DerivedEntriesCopyTheTablesOwnEntries) {
    for (int option = 0; option < 12; ++option) {
        SCOPED_TRACE("lang_option " + std::to_string(option));
        const auto& t = localize_create(option);
        EXPECT_EQ(t.LANG_ITEM_OPTION[3], t.LANG_STAT[4]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[7], t.LANG_STAT[0]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[13], t.LANG_STAT[12]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[14], "%%1 " + t.LANG_STAT[4]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[15], "%%1 " + t.LANG_STAT[5]);
        EXPECT_EQ(t.LANG_EASY_STRING[0], t.LANG_STAT[4]);
        EXPECT_EQ(t.LANG_EASY_STRING[2], t.LANG_STAT[5]);
        EXPECT_EQ(t.LANG_SKILL_DB[10][2], t.LANG_BARRAGE);
        EXPECT_EQ(t.LANG_SKILL_DB[11][2], t.LANG_PROTECTION);
        EXPECT_EQ(t.LANG_SKILL_DB[22][2], t.LANG_INHALATION);
        EXPECT_EQ(t.LANG_SKILL_DB[65][2], t.LANG_RETENTION);
        EXPECT_EQ(t.LANG_SKILL_DB[20][2], t.LANG_SMASH);
        EXPECT_EQ(t.LANG_SKILL_DB[28][2], t.LANG_WIDE);
        EXPECT_EQ(t.LANG_SKILL_DB[35][2], t.LANG_SKILL_DB[35][0]);
        EXPECT_EQ(t.LANG_SKILL_DB[52][2], t.LANG_SKILL_DB[52][0]);
        EXPECT_EQ(t.LANG_SKILL_DB[30], t.LANG_SKILL_DB[2]);
        EXPECT_EQ(t.LANG_SKILL_DB[58][1], t.LANG_SKILL_DB[57][1]);
        EXPECT_EQ(t.LANG_SKILL_DB[59], t.LANG_SKILL_DB[57]);
        EXPECT_EQ(t.LANG_WAVE, "Wave");
        EXPECT_EQ(t.LANG_ELEMENT[0], "");
    }
}

TEST(LanguageObjects, OnlyKoreanAndEnglishTablesPutATipUnderTwoTutorialLines) {
    const auto& en = localize_create(0);
    EXPECT_EQ(en.LANG_TUTORIAL_M_7,
              "Dodge enemy attacks with the back step button.#" + en.LANG_TIP[0]);
    EXPECT_EQ(
        en.LANG_TUTORIAL_M_9,
        "When the fever gauge is full, touch it to enter the fever state, in which enemies fall "
        "easily.#" +
            en.LANG_TIP[10]);
    for (int option : {0, 7}) {
        const auto& t = localize_create(option);
        // The std::pair in the first element fixes the list's type, so the second can be plain
        // braces. The pairs hold copies of the texts.
        for (const auto& [line, tip] :
             {std::pair{t.LANG_TUTORIAL_M_7, 0}, {t.LANG_TUTORIAL_M_9, 10}}) {
            const auto hash = line.find('#');
            ASSERT_NE(hash, std::string::npos) << option;
            // A second '#' would make a third line, so the tip joined on must hold none itself.
            EXPECT_EQ(line.find('#', hash + 1), std::string::npos) << "two lines";
            EXPECT_EQ(line.substr(hash + 1), t.LANG_TIP[tip]) << option;
        }
    }
    // Options 3, 9, 10 and 11 are left out because they show the English texts and so do carry the
    // tip line.
    for (int option : {1, 2, 4, 5, 6, 8}) {
        const auto& t = localize_create(option);
        EXPECT_EQ(t.LANG_TUTORIAL_M_7.find('#'), std::string::npos) << option;
        EXPECT_EQ(t.LANG_TUTORIAL_M_9.find('#'), std::string::npos) << option;
    }
}

TEST(LanguageObjects, RussianLevelPrefixIsLvAndSettledEnglishWordsHold) {
    EXPECT_EQ(localize_create(4).LANG_LV, "Lv.");
    const auto& en = localize_create(0);
    EXPECT_EQ(en.LANG_PET_TYPE[0], "Attack");
    EXPECT_EQ(en.LANG_PET_TYPE[2], "Support");
    EXPECT_EQ(en.LANG_EPIC_EFFECT[3], "Time Wave");
    EXPECT_EQ(en.LANG_OPTION_GRADE_1, "☆");
    EXPECT_EQ(en.LANG_OPTION_GRADE_2, "★");
    EXPECT_EQ(en.LANG_ACT1, "Act 1");
    EXPECT_EQ(en.LANG_ITEM[30009], "Harmonic Fairycon");
    EXPECT_EQ(en.LANG_ITEM[3], "") << "an id without a name reads empty";
    EXPECT_EQ(en.LANG_SKILL_DB[105][0], "") << "monster skills carry no texts";
    EXPECT_EQ(localize_create(7).LANG_LOCAL[1], "를");
    for (int option : {0, 1, 8}) {
        const std::string tip = localize_create(option).LANG_TIP[13];
        // Needs a tip of at least two bytes, because size() - 2 is unsigned and would wrap below
        // that.
        EXPECT_EQ(tip.substr(tip.size() - 2), "80") << "tip 13 ends with the level cap";
    }
}

// The whole code has to match, ignoring case: "ZH_TW" gives 9, but "pt-br" gives 0 and not the 5
// of "pt". An unknown or empty code falls to English.
TEST(LanguageObjects, OsLanguageCodeChoosesTheOptionInLowerCase) {
    const struct {
        const char* code;
        int option;
    } cases[] = {
        {"de", 1}, {"es", 2},    {"fr", 3},    {"ru", 4},    {"pt", 5},  {"tr", 6},
        {"ko", 7}, {"zh", 8},    {"zh_tw", 9}, {"ZH_TW", 9}, {"ja", 10}, {"th", 11},
        {"en", 0}, {"pt-br", 0}, {"en-gb", 0}, {"jp", 0},    {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(lang_option_for_os_language(c.code), c.option) << c.code;
}

// The base class is created directly, without localize_create, to pin the defaults it has on its
// own.
TEST(LanguageObjects, BaseTableIsKoreanWithOneEmptyTip) {
    global2_create();
    __localize base;
    base.on_create();
    EXPECT_EQ(base.LANG_TYPE, "ko");
    EXPECT_EQ(font_slots(), kKorean);
    EXPECT_EQ(base.LANG_TIP_COUNT, 0);
    // With LANG_STAT[4] empty, the derived entry is just its placeholder and blank.
    EXPECT_EQ(base.LANG_ITEM_OPTION[14], "%%1 ");
}

}  // namespace
}  // namespace vm
