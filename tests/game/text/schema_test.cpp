/*
 * Holds the language tables to one common schema: the same entries in every table, empty texts
 * only where a rule allows them, and placeholders and line breaks that follow English. Tests look
 * at a table in two stages, the raw output of a language's own fill from own_texts and the
 * finished table from localize_create, and compare the two to tell a language's own words from
 * English fallback. Finished tables are often flattened into a map from entry name to text, which
 * outlives the next localize_create call. Further tests pin the English texts themselves, because
 * the other tables are measured against them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/str.h"
#include "game/core/global2.h"
#include "game/text/lang_fill.h"
#include "game/text/lang_walk.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"

namespace vm {
namespace {

// The eight languages with tables of their own, by language option; the
// other four show the English texts.
constexpr int kComplete[] = {0, 1, 2, 4, 5, 6, 7, 8};
// These four are compared with English as a whole, so the checks that walk kComplete need not
// repeat them.
constexpr int kShowEnglish[] = {3, 9, 10, 11};

// Languages whose own fill writes every entry, so nothing in them falls
// back to English. A language joins this list when its texts are written.
constexpr int kWrittenByItself[] = {0, 1, 2, 4, 5, 6, 7, 8};

std::string option_name(int option) {
    return std::string(language_identity(option).object_name);
}

// Every text of a finished table by entry name.
std::map<std::string, std::string> texts_of(const __localize& t) {
    // The name arrives as a string_view and the text by reference, so both are copied; the map
    // then depends on neither the walker nor the table.
    std::map<std::string, std::string> out;
    lang_for_each_text(t, [&](std::string_view name, const std::string& text) {
        out.emplace(std::string(name), text);
    });
    return out;
}

// Returns copies, so the English map a test takes first stays valid while it builds other
// languages.
std::map<std::string, std::string> table_texts(int option) {
    global2_create();
    return texts_of(localize_create(option));
}

// What a language's own fill writes, before any English fills the gaps.
std::unique_ptr<__localize> own_texts(int option) {
    // Calls the fill function directly and skips localize_create, so a gap in the language's own
    // texts stays visible here.
    auto t = std::make_unique<__localize>();
    language_identity(option).fill(*t);
    return t;
}

// '#' is the line break mark, so a text has breaks + 1 lines.
int breaks(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '#'));
}

// 1 for "%%1", 2 for "%%2", 3 for both.
int placeholders(const std::string& text) {
    // Works as a bit mask of which marks occur, not how often: "%%1 and %%1" gives 1. Translations
    // may therefore reorder or repeat a mark, but not drop or add a kind.
    return (text.find("%%1") != std::string::npos ? 1 : 0) +
           (text.find("%%2") != std::string::npos ? 2 : 0);
}

TEST(TextSchema, WrittenLanguagesWriteEveryEntryThemselves) {
    for (const int option : kWrittenByItself) {
        SCOPED_TRACE(option_name(option));
        const auto own = own_texts(option);
        const int highest_tip = language_identity(option).highest_tip;
        const auto unwritten = lang_unwritten_entries(*own, highest_tip);
        // The names are gathered into one string so that a failure lists all the gaps at once.
        std::string names;
        for (const auto& n : unwritten) names += n + " ";
        EXPECT_TRUE(unwritten.empty()) << "falls back to English for: " << names;
        // Together with the empty gap list this rules out tips above the highest one: tips 0 to
        // highest_tip are written, so one more would raise the size.
        EXPECT_EQ(static_cast<int>(own->LANG_TIP.size()), highest_tip + 1)
            << "writes only its own tips";
    }
}

TEST(TextSchema, UnwrittenEntriesFallBackToEnglishAndNothingShowsEmpty) {
    const auto english = table_texts(0);
    // A fill that wrote one word and one tip: the rest is English, and only
    // the tips up to the table's own highest one are filled.
    __localize partial;
    partial.LANG_YES = "Ja";
    partial.LANG_TIP[0] = "Eigener Tipp";
    // The 15 is the highest tip to fill. English has tips up to 17, so 16 and 17 exist there and
    // must not be copied.
    lang_fill_missing_from_english(partial, 15);
    EXPECT_EQ(partial.LANG_YES, "Ja");
    EXPECT_EQ(partial.LANG_TIP[0], "Eigener Tipp");
    EXPECT_EQ(partial.LANG_NO, english.at("LANG_NO"));
    // Skill entries are named with both indices inside one bracket, skill id first and then the
    // cell, unlike the single index of the other arrays.
    EXPECT_EQ(partial.LANG_SKILL_DB[57][2], english.at("LANG_SKILL_DB[57, 2]"));
    EXPECT_EQ(partial.LANG_TIP[15], english.at("LANG_TIP[15]"));
    EXPECT_FALSE(partial.LANG_TIP.has(16)) << "a shorter table takes no English tips past its own";
    EXPECT_TRUE(lang_unwritten_entries(partial, 15).empty());

    // A whole table of a language still being written shows English for
    // what it lacks, without English's tip lines where it adds none.
    for (const int option : kComplete) {
        // Languages on this list have no gaps to show; the test above covers them.
        if (std::find(std::begin(kWrittenByItself), std::end(kWrittenByItself), option) !=
            std::end(kWrittenByItself))
            continue;
        SCOPED_TRACE(option_name(option));
        const auto& id = language_identity(option);
        const auto unwritten = lang_unwritten_entries(*own_texts(option), id.highest_tip);
        // An assertion that keeps the lists honest: once a language has no gaps, this fails until
        // its option is added to kWrittenByItself.
        ASSERT_FALSE(unwritten.empty()) << "a language that writes everything joins the list";
        const auto texts = table_texts(option);
        for (const auto& name : unwritten) {
            const std::string& en = english.at(name);
            const bool tip_line = name == "LANG_TUTORIAL_M_7" || name == "LANG_TUTORIAL_M_9";
            // English joins a tip to these two lines after a '#'. A table without tips_in_tutorial
            // gets only the part before it, so LANG_TUTORIAL_M_7 ends at "back step button." with
            // no tip below.
            EXPECT_EQ(texts.at(name),
                      tip_line && !id.tips_in_tutorial ? en.substr(0, en.find('#')) : en)
                << name;
        }
        // The first tip past the language's own highest must be absent from the map, not merely
        // empty.
        EXPECT_EQ(texts.count("LANG_TIP[" + std::to_string(id.highest_tip + 1) + "]"), 0u);
    }
    // Korean keeps what it wrote.
    EXPECT_EQ(table_texts(7).at("LANG_LOCAL[0]"), "을");
}

// The key groups: 185 skill, 203 item, 210 interface, 60 tutorial and 30
// scene entries, then the tips.
TEST(TextSchema, EveryTableSetsEveryEntryAndOnlyTheEmptyOnesAreEmpty) {
    std::set<std::string> english_keys;
    for (const int option : kComplete) {
        SCOPED_TRACE(option_name(option));
        global2_create();
        const auto& t = localize_create(option);
        std::size_t entries = 0;
        std::set<std::string> keys;
        for (const auto& e : lang_single_entries()) {
            ++entries;
            keys.insert(e.name);
            // The comparison runs both ways: this entry must be empty and each other single entry
            // must not be.
            const bool empty_by_rule = std::string(e.name) == "LANG_POPUP_SERVICE";
            EXPECT_EQ((t.*e.field).empty(), empty_by_rule) << e.name;
        }
        for (const auto& e : lang_array_entries()) {
            const LangArray& array = t.*e.field;
            std::size_t declared = 0;
            for (const auto& r : e.indices) {
                // The ranges include both ends, and the loop advances the index, this array's
                // count and the overall count together.
                for (int i = r.first; i <= r.last; ++i, ++declared, ++entries) {
                    const std::string name = std::string(e.name) + "[" + std::to_string(i) + "]";
                    keys.insert(name);
                    // LANG_LOCAL holds Korean particles, so the other tables keep its entries
                    // present but empty. LANG_ELEMENT[0] is empty in every complete table.
                    const bool empty_by_rule = (std::string(e.name) == "LANG_ELEMENT" && i == 0) ||
                                               (std::string(e.name) == "LANG_LOCAL" && option != 7);
                    // Presence and content are checked apart, because reading an index that was
                    // never set also gives an empty text. An entry that is empty by rule still has
                    // to be set.
                    EXPECT_TRUE(array.has(i)) << name;
                    EXPECT_EQ(array[i].empty(), empty_by_rule) << name;
                }
            }
            // Catches a text written to an index outside the declared ranges, which the loop above
            // would not visit.
            EXPECT_EQ(array.size(), declared) << e.name << " holds only its own indices";
        }
        for (const auto& r : lang_skill_ids()) {
            for (int s = r.first; s <= r.last; ++s) {
                for (const auto& cell : t.LANG_SKILL_DB[s]) {
                    ++entries;
                    EXPECT_FALSE(cell.empty()) << "LANG_SKILL_DB[" << s << "]";
                }
            }
        }
        // Counts single entries, declared array indices and skill cells. Tips stay out, since
        // tables differ in how many they have: 15 is the highest in German and 17 in English.
        // Adding an entry to the schema means changing this number.
        EXPECT_EQ(entries, 690u);
        for (int i = 0; i <= t.LANG_TIP_COUNT; ++i) {
            EXPECT_TRUE(t.LANG_TIP.has(i)) << "LANG_TIP[" << i << "]";
            EXPECT_FALSE(t.LANG_TIP[i].empty()) << "LANG_TIP[" << i << "]";
        }
        EXPECT_EQ(static_cast<int>(t.LANG_TIP.size()), t.LANG_TIP_COUNT + 1) << "tips are dense";
        EXPECT_EQ(t.LANG_TIP_COUNT, language_identity(option).highest_tip);
        // English has to stay first in kComplete, because the later options are compared with the
        // keys saved in this step.
        if (option == 0) english_keys = keys;
        EXPECT_EQ(keys, english_keys);
    }
}

TEST(TextSchema, LanguagesWithoutTablesShowTheEnglishTexts) {
    const auto english = table_texts(0);
    // The maps are compared whole, names as well as texts, so the tips have to match in number
    // too. The type code is not among these texts, which is why it can differ below.
    for (const int option : kShowEnglish)
        EXPECT_EQ(table_texts(option), english) << option_name(option);
    EXPECT_EQ(localize_create(3).LANG_TYPE, "fr") << "with their own identity";
}

// Where the tables are allowed to break a text differently from English.
int expected_breaks(const std::string& entry, int english, int option) {
    const auto& id = language_identity(option);
    // This comes before the other rules and ignores the English count: the tip line follows the
    // language's flag alone, giving one break with a tip and none without.
    if (entry == "LANG_TUTORIAL_M_7" || entry == "LANG_TUTORIAL_M_9")
        return id.tips_in_tutorial ? 1 : 0;
    // English keeps this text on one line; options 7 and 8 use two.
    if (entry == "LANG_TUTORIAL_ACTNMODE[1]" && (option == 7 || option == 8)) return 1;
    // English has two lines here and German one.
    if (entry == "LANG_TUTORIAL_SHOP[1]" && option == 1) return 0;
    // English uses three lines, so two breaks; German and Portuguese fit the text in two lines
    // with one break.
    if (entry == "LANG_SYS_REVIVE[0]" && (option == 1 || option == 5)) return 1;
    return english;
}

TEST(TextSchema, PlaceholdersAndLineBreaksMatchEnglishEntryByEntry) {
    const auto english = table_texts(0);
    for (const int option : kComplete) {
        SCOPED_TRACE(option_name(option));
        // The raw fill is kept beside the finished table to tell whether a text is the language's
        // own or came from English, as the two have different break rules.
        const auto own = own_texts(option);
        const auto own_map = texts_of(*own);
        for (const auto& [entry, text] : table_texts(option)) {
            const std::string& en = english.at(entry);
            // Runs before the scene check below leaves the loop, so scene lines have to match
            // English in their placeholders too.
            EXPECT_EQ(placeholders(text), placeholders(en)) << entry;
            // A placeholder is two percent signs and the digit 1 or 2.
            for (auto at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 3)) {
                // Stops the test when a text ends in "%%": for "100%%" the mark is found at 3, and
                // 3 + 2 is not less than the size of 5.
                ASSERT_LT(at + 2, text.size()) << entry;
                EXPECT_TRUE(text[at + 2] == '1' || text[at + 2] == '2') << entry;
            }
            // rfind from position 0 matches only at the start, so this is a prefix test. Scene
            // lines may break where the translation needs it, as long as they stay within two
            // lines.
            if (entry.rfind("LANG_SCENE_", 0) == 0) {
                EXPECT_LE(breaks(text), 1) << entry << ": a scene line has at most two lines";
                continue;
            }
            const auto mine = own_map.find(entry);
            // An entry the language did not write may be missing from the map or be there with an
            // empty text; both count as a gap.
            const bool own_words = mine != own_map.end() && !mine->second.empty();
            // A fallback text is English and so must keep the English breaks. The two tutorial
            // lines are the exception even as fallback, because their tip line is cut for tables
            // that add no tips.
            const int want =
                own_words || entry == "LANG_TUTORIAL_M_7" || entry == "LANG_TUTORIAL_M_9"
                    ? expected_breaks(entry, breaks(en), option)
                    : breaks(en);
            EXPECT_EQ(breaks(text), want) << entry;
        }
    }
}

// English is the reference every table follows, so its own placeholders and
// lines are pinned here against what the readers fill and lay out.
TEST(TextSchema, EnglishCarriesThePlaceholdersTheReadersFill) {
    // Entries that hold "%%1" but not "%%2". An English entry in neither set must hold no
    // placeholder, so a text that gains one has to be listed.
    const std::set<std::string> one = {
        "LANG_ITEM_OPTION[14]",
        "LANG_ITEM_OPTION[15]",
        "LANG_ITEM_OPTION[16]",
        "LANG_ITEM_OPTION[43]",
        "LANG_ITEM_OPTION[45]",
        "LANG_CHAMP_OPTION[3]",
        "LANG_REQUIRES",
        "LANG_POPUP_NAME[3]",
        "LANG_POPUP_DEC[3]",
        "LANG_POPUP_DEC[10]",
        "LANG_POPUP_DEC[22]",
        "LANG_POPUP_DEC[51]",
        "LANG_POPUP_ITEM_RELOCATION",
        "LANG_POPUP_CHAR_SELECT_F",
        "LANG_POPUP_RUNE_LIMIT",
        "LANG_SYS_REVIVE[0]",
        "LANG_ACT[0]",
        "LANG_ACT[1]",
        "LANG_ACT[2]",
        "LANG_ACT[3]",
        "LANG_ACT[4]",
        "LANG_NEED_ACT_UNLOCK",
        "LANG_TUTORIAL_MSGSELECT",
        "LANG_TUTORIAL_MSGTAB",
        "LANG_TUTORIAL_MAP[1]",
        "LANG_TUTORIAL_MAP[4]",
        "LANG_TUTORIAL_MAP[9]",
        "LANG_TUTORIAL_STATM[0]",
        "LANG_TUTORIAL_STATM[1]",
        "LANG_TUTORIAL_STATM[3]",
        "LANG_TUTORIAL_STATM[4]",
        "LANG_TUTORIAL_STATM[5]",
        "LANG_TUTORIAL_STATM[6]",
        "LANG_TUTORIAL_SKILLM[0]",
        "LANG_TUTORIAL_SKILLM[3]",
        "LANG_TUTORIAL_SKILLM[8]",
        "LANG_TUTORIAL_SKILLM[9]",
        "LANG_TUTORIAL_INVEN[0]",
        "LANG_TUTORIAL_INVEN[2]",
        "LANG_TUTORIAL_INVEN[4]",
        "LANG_TUTORIAL_INVEN[6]",
        "LANG_TUTORIAL_INVEN[8]",
        "LANG_TUTORIAL_INVEN[9]",
        "LANG_TUTORIAL_INVEN[10]",
        "LANG_TUTORIAL_SHOP[0]",
        "LANG_TUTORIAL_SHOP[3]",
        "LANG_TUTORIAL_SHOP[5]",
        "LANG_TUTORIAL_SHOP[7]",
        "LANG_TUTORIAL_SHOP[9]",
        "LANG_TUTORIAL_SHOP[10]",
        "LANG_TUTORIAL_SHOP[11]",
        "LANG_TUTORIAL_SHOP[12]",
    };
    const std::set<std::string> both = {
        "LANG_ITEM_OPTION[22]",    "LANG_ITEM_OPTION[23]",    "LANG_ITEM_OPTION[42]",
        "LANG_ITEM_OPTION[44]",    "LANG_POPUP_DEC[15]",      "LANG_POPUP_DEC[17]",
        "LANG_REFINE[1]",          "LANG_TUTORIAL_SKILLM[2]", "LANG_TUTORIAL_SKILLM[4]",
        "LANG_TUTORIAL_SKILLM[6]", "LANG_TUTORIAL_SHOP[1]",
    };
    for (const auto& [entry, text] : table_texts(0)) {
        // No entry may hold "%%2" alone: the wanted mask is 3, 1 or 0, never 2.
        const int want = both.count(entry) != 0 ? 3 : one.count(entry) != 0 ? 1 : 0;
        EXPECT_EQ(placeholders(text), want) << entry << ": " << text;
    }
}

TEST(TextSchema, EnglishBreaksTheLinesTheLayoutsNeed) {
    // The numbers are lines, not breaks: 4 for "LANG_SKILL_DB[7, 1]" means three '#' marks. Texts
    // not listed must be one line. Skills 58 and 59 repeat the 3 of skill 57 because their rows
    // are copies of it.
    const std::map<std::string, int> lines = {
        {"LANG_SKILL_DB[3, 1]", 2},       {"LANG_SKILL_DB[5, 1]", 3},
        {"LANG_SKILL_DB[6, 1]", 2},       {"LANG_SKILL_DB[7, 1]", 4},
        {"LANG_SKILL_DB[11, 1]", 2},      {"LANG_SKILL_DB[13, 1]", 2},
        {"LANG_SKILL_DB[16, 1]", 2},      {"LANG_SKILL_DB[21, 1]", 2},
        {"LANG_SKILL_DB[24, 1]", 2},      {"LANG_SKILL_DB[26, 1]", 2},
        {"LANG_SKILL_DB[31, 1]", 2},      {"LANG_SKILL_DB[32, 1]", 3},
        {"LANG_SKILL_DB[35, 1]", 2},      {"LANG_SKILL_DB[57, 1]", 3},
        {"LANG_SKILL_DB[58, 1]", 3},      {"LANG_SKILL_DB[59, 1]", 3},
        {"LANG_SKILL_DB[61, 1]", 3},      {"LANG_SKILL_DB[63, 1]", 3},
        {"LANG_SKILL_DB[3, 2]", 2},       {"LANG_SKILL_DB[33, 2]", 2},
        {"LANG_SKILL_DB[66, 2]", 2},      {"LANG_POPUP_DEC[3]", 2},
        {"LANG_POPUP_DEC[6]", 2},         {"LANG_SYS_REVIVE[0]", 3},
        {"LANG_TUTORIAL_M_2", 2},         {"LANG_TUTORIAL_M_5", 2},
        {"LANG_TUTORIAL_M_7", 2},         {"LANG_TUTORIAL_M_9", 2},
        {"LANG_TUTORIAL_MAP[3]", 2},      {"LANG_TUTORIAL_MAP[8]", 2},
        {"LANG_TUTORIAL_MAP[9]", 2},      {"LANG_TUTORIAL_ACTNMODE[3]", 2},
        {"LANG_TUTORIAL_ACTNMODE[7]", 2}, {"LANG_TUTORIAL_STAT[0]", 2},
        {"LANG_TUTORIAL_STATM[0]", 2},    {"LANG_TUTORIAL_STATM[5]", 2},
        {"LANG_TUTORIAL_STATM[6]", 2},    {"LANG_TUTORIAL_SKILLM[4]", 2},
        {"LANG_TUTORIAL_INVEN[0]", 2},    {"LANG_TUTORIAL_SHOP[0]", 2},
        {"LANG_TUTORIAL_SHOP[1]", 2},     {"LANG_TUTORIAL_SHOP[3]", 2},
        {"LANG_TUTORIAL_SHOP[5]", 2},     {"LANG_TUTORIAL_SHOP[9]", 2},
    };
    for (const auto& [entry, text] : table_texts(0)) {
        // Scene lines are only held to the limit of two lines, in the test that compares the
        // tables with English.
        if (entry.rfind("LANG_SCENE_", 0) == 0) continue;
        const auto it = lines.find(entry);
        EXPECT_EQ(breaks(text) + 1, it == lines.end() ? 1 : it->second) << entry << ": " << text;
    }
}

// English and Korean join tips to tutorial lines with a '#', so a break inside a tip would push
// that text to a third line. Tips are also expected to carry no value to fill in.
TEST(TextSchema, TipsAreOneSentenceOnOneLine) {
    for (const int option : kComplete) {
        const auto& t = localize_create(option);
        for (const auto& [i, tip] : t.LANG_TIP.entries()) {
            EXPECT_EQ(breaks(tip), 0) << option_name(option) << " tip " << i;
            EXPECT_EQ(placeholders(tip), 0) << option_name(option) << " tip " << i;
        }
    }
}

TEST(TextSchema, DerivedEntriesEqualTheirSourcesInEveryTable) {
    for (const int option : kComplete) {
        SCOPED_TRACE(option_name(option));
        global2_create();
        const auto& t = localize_create(option);
        // Item option 3 + k copies the stat at position k. Option 3 takes stat 4, option 7 takes
        // stat 0 and option 13 takes stat 12; stats 8 and 9 have no copy in this range.
        const int stat_of_option[] = {4, 5, 6, 7, 0, 1, 2, 3, 10, 11, 12};
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(t.LANG_ITEM_OPTION[3 + k], t.LANG_STAT[stat_of_option[k]]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[14], "%%1 " + t.LANG_STAT[4]);
        EXPECT_EQ(t.LANG_ITEM_OPTION[15], "%%1 " + t.LANG_STAT[5]);
        EXPECT_EQ(t.LANG_EASY_STRING[0], t.LANG_STAT[4]);
        EXPECT_EQ(t.LANG_EASY_STRING[2], t.LANG_STAT[5]);
        // Each category word is paired with the skills whose third cell must equal it. The
        // pointers refer into t, so they are good only while this table is the current one.
        const std::pair<const std::string*, std::vector<int>> categories[] = {
            {&t.LANG_BARRAGE, {10, 12, 14, 16, 18, 21, 24, 29, 64}},
            {&t.LANG_PROTECTION, {11}},
            {&t.LANG_INHALATION, {13, 22}},
            {&t.LANG_RETENTION, {15, 17, 19, 23, 25, 26, 27, 63, 65}},
            {&t.LANG_SMASH, {20}},
            {&t.LANG_WIDE, {28}},
        };
        for (const auto& [word, skills] : categories) {
            for (const int s : skills) EXPECT_EQ(t.LANG_SKILL_DB[s][2], *word) << "skill " << s;
        }
        // These skills have no category word; their third cell repeats the skill's own name.
        for (const int s : {35, 50, 51, 52, 53, 54, 55, 56}) {
            EXPECT_EQ(t.LANG_SKILL_DB[s][2], t.LANG_SKILL_DB[s][0]) << "skill " << s;
        }
        EXPECT_EQ(t.LANG_SKILL_DB[30], t.LANG_SKILL_DB[2]);
        EXPECT_EQ(t.LANG_SKILL_DB[58], t.LANG_SKILL_DB[57]);
        EXPECT_EQ(t.LANG_SKILL_DB[59], t.LANG_SKILL_DB[57]);
        const std::string tip = t.LANG_TIP[13];
        // The Korean sentence may place the level cap anywhere, while the other tables must end
        // with it.
        if (option == 7) {
            EXPECT_NE(tip.find("80"), std::string::npos);
        } else {
            EXPECT_EQ(tip.substr(tip.size() - 2), "80") << "tip 13 ends with the level cap";
        }
        EXPECT_EQ(t.LANG_TIP_COUNT, static_cast<int>(t.LANG_TIP.size()) - 1);
        EXPECT_EQ(t.LANG_ELEMENT[0], "");
        EXPECT_EQ(t.LANG_POPUP_SERVICE, "");
        EXPECT_EQ(t.LANG_WAVE, "Wave");
    }
}

// Trailing blanks and odd spellings are part of the expected texts, so tidying one up fails here.
// A blank also travels into derived entries: "Defense " in LANG_STAT[5] gives "%%1 Defense " in
// LANG_ITEM_OPTION[15].
TEST(TextSchema, EnglishKeepsTheTextsAsTheyAreSpelled) {
    const auto& t = localize_create(0);
    EXPECT_EQ(t.LANG_SKILL_DB[4][0], "Additional Attack ");
    EXPECT_EQ(t.LANG_SKILL_DB[33][0], "Additional Attack ");
    EXPECT_EQ(t.LANG_SKILL_DB[15][0], "Icycle Edge");
    EXPECT_EQ(t.LANG_SKILL_DB[17][0], "Lightening Wave");
    EXPECT_EQ(t.LANG_SKILL_DB[27][0], "Flaming Lence");
    EXPECT_EQ(t.LANG_CHAMP_OPTION[2], "Recovery ");
    EXPECT_EQ(t.LANG_STAT[5], "Defense ");
    EXPECT_EQ(t.LANG_ITEM_OPTION[4], "Defense ");
    EXPECT_EQ(t.LANG_ITEM_OPTION[15], "%%1 Defense ");
    EXPECT_EQ(t.LANG_STATE[1], "Burn  ");
    EXPECT_EQ(t.LANG_CHANGE, "Change ");
    EXPECT_EQ(t.LANG_HAVEITEM, "Inventory : ");
    EXPECT_EQ(t.LANG_SKILL_DB[57][2], "Battle Key: Back Step");
    EXPECT_EQ(t.LANG_TIP[13], "The highest character level is 80");
    // The same proper name has to be spelled alike in the tutorial text and the skill name.
    for (const auto& cell : {t.LANG_TUTORIAL_MAP[0], t.LANG_SKILL_DB[52][0]}) {
        EXPECT_NE(cell.find("Vesmire"), std::string::npos) << cell;
    }
    for (const auto& r : lang_skill_ids()) {
        for (int s = r.first; s <= r.last; ++s) {
            // Limits an English skill name to 23 as eng::str::length counts it; "Additional Attack
            // " with its final blank takes 18.
            EXPECT_LE(eng::str::length(t.LANG_SKILL_DB[s][0]), 23u) << "skill " << s;
        }
    }
}

// The texts the screens compose, worked as the screens' own examples read.
TEST(TextSchema, EnglishComposesTheScreensTexts) {
    // These join several entries the way a screen would, so they depend on blanks and punctuation
    // at the edges of the texts, which checks on single entries can miss.
    const auto& t = localize_create(0);
    EXPECT_EQ(x_string_pass_1(t.LANG_ACT[2], t.LANG_ACT3) + "(" + t.LANG_POPUP_DEC[43] + ")",
              "Act 3 - Dungeon(Normal)");
    // The amount and its unit are joined without a blank, so "100" and LANG_COST[0] read
    // "100Gold".
    EXPECT_EQ(x_string_pass_2(t.LANG_POPUP_DEC[15], t.LANG_SKILL_DB[10][0], "100" + t.LANG_COST[0]),
              "Do you want to buy Rising Slash with 100Gold?");
    // An upgrade is named by its category and level instead of the skill name: cell 2 of skill 10
    // is "Barrage", and "Lv." is followed directly by the number.
    EXPECT_EQ(x_string_pass_2(t.LANG_POPUP_DEC[15], t.LANG_SKILL_DB[10][2] + " " + t.LANG_LV + "2",
                              "180" + t.LANG_COST[0]),
              "Do you want to buy Barrage Lv.2 with 180Gold?");
    EXPECT_EQ(
        x_string_pass_1(t.LANG_NEED_ACT_UNLOCK, t.LANG_ACT1 + "-1(" + t.LANG_POPUP_DEC[42] + ")"),
        "Clear Act 1-1(Easy) and use this for free unlock.");
    EXPECT_EQ(x_string_pass_1(t.LANG_REQUIRES, t.LANG_LV + "15"), "Lv.15 Requires");
    EXPECT_EQ(t.LANG_ITEM_DEC[5] + " " + t.LANG_BUFF + "(5" + t.LANG_TIME_SECONDS + ")",
              "50% Damage Increase Buff(5s)");
    // The inner call runs first and gives "Weapon tab", which then fills the mark in the outer
    // text.
    EXPECT_EQ(x_string_pass_1(t.LANG_TUTORIAL_MSGSELECT,
                              x_string_pass_1(t.LANG_TUTORIAL_MSGTAB, t.LANG_SYS_ITEM[0])),
              "Select Weapon tab");
    // LANG_ITEM_OPTION[44] holds both marks, but only the first matters for how the text begins.
    EXPECT_EQ(x_string_pass_1(t.LANG_ITEM_OPTION[44], "").substr(0, 1), " ")
        << "a pet without an element begins with a blank";
}

TEST(TextSchema, CodePointsOfATableAreDistinctAscendingAndSkipTheLineBreak) {
    const auto points = lang_code_points(localize_create(0));
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
    // In a sorted list equal values are neighbours, so finding no equal pair proves that all
    // points are distinct.
    EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
    const auto has = [&](char32_t c) {
        // binary_search relies on the ascending order checked above.
        return std::binary_search(points.begin(), points.end(), c);
    };
    // '#' only marks a line break and is not a character of the text, so it must not be listed
    // even though English texts contain it.
    EXPECT_FALSE(has(U'#'));
    for (const char32_t c : {U'A', U'z', U'%', U'↑', U'→', U'★', U'☆', U'…'}) {
        // The cast makes the failure message print the code point as a number.
        EXPECT_TRUE(has(c)) << static_cast<std::uint32_t>(c);
    }
    const auto korean = lang_code_points(localize_create(7));
    EXPECT_TRUE(std::binary_search(korean.begin(), korean.end(), U'를'));
}

}  // namespace
}  // namespace vm
