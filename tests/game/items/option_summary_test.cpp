/*
 * Checks how a stored option string becomes the text and the price shown for an item. The fixture
 * fills the text table with English words, because the summary is built from its templates, and
 * the tests then pass option strings with a level and a main option id. Further tests cover the
 * name lookups, the moment at which item records take their texts, and numbers too large for an
 * int. The order matters in the record test: texts have to be in the table before x_database_init
 * runs.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {
namespace {

// The English texts the item screens show, set into the one text table.
class OptionSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        __localize& t = localize_create(0);
        // The position in this list is the option id, so 3 is Damage and 45 the last one. %%1 and
        // %%2 are places to be filled in. Ids 24 to 41 have no text of their own; those tested
        // below are worded with the templates at 22 and 23.
        const std::array<const char*, 46> options = {"",
                                                     "",
                                                     "",
                                                     "Damage",
                                                     "Defense ",
                                                     "Max HP",
                                                     "Max MP",
                                                     "Strength",
                                                     "Vitality",
                                                     "Dexterity",
                                                     "Intelligence",
                                                     "Attack Speed",
                                                     "Movement Speed",
                                                     "Critical Rate",
                                                     "%%1 Damage",
                                                     "%%1 Defense ",
                                                     "Skill MP Cost Reduce %%1",
                                                     "HP Orb Recovery",
                                                     "MP Orb Recovery",
                                                     "Monster Gold Drop",
                                                     "Monster EXP Drop",
                                                     "Item Magnet",
                                                     "%%1 Chance %%2 during attack",
                                                     "%%1 Chance %%2 from be attacked",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "%%1 Trait Lv+%%2",
                                                     "%%1 Engraved",
                                                     "%%1 Influence(%%2)",
                                                     "Hit Recovery Rate %%1"};
        for (std::size_t i = 0; i < options.size(); ++i)
            t.LANG_ITEM_OPTION[static_cast<int>(i)] = options[i];
        const std::array<const char*, 8> elements = {"",      "Fire", "Water", "Air",
                                                     "Earth", "Dark", "Light", "???"};
        for (std::size_t i = 0; i < elements.size(); ++i)
            t.LANG_ELEMENT[static_cast<int>(i)] = elements[i];
        const std::array<const char*, 4> epic = {"Lightning", "Super Armor", "Monster Summon",
                                                 "Time Wave"};
        for (std::size_t i = 0; i < epic.size(); ++i)
            t.LANG_EPIC_EFFECT[static_cast<int>(i)] = epic[i];
        // States are numbered from 1, so Burn is 1 and Stunned is 6.
        const std::array<const char*, 6> states = {"Burn  ", "Frozen", "Electrocution",
                                                   "Poison", "Cursed", "Stunned"};
        for (std::size_t i = 0; i < states.size(); ++i)
            t.LANG_STATE[static_cast<int>(i) + 1] = states[i];
        // Pet types are stored from 1 but their texts start at 0, so a stored type 2 reads
        // "Defense".
        t.LANG_PET_TYPE[0] = "Attack";
        t.LANG_PET_TYPE[1] = "Defense";
        t.LANG_PET_TYPE[2] = "Support";
        // Skill names are set just for the ids that the option strings below refer to.
        t.LANG_SKILL_DB[10][0] = "Slash";
        t.LANG_SKILL_DB[12][0] = "Whirl";
        t.LANG_OPTION_GRADE_1 = "\u2606";
        t.LANG_OPTION_GRADE_2 = "\u2605";
    }
    void TearDown() override { localize_create(0); }
};

// One option string with what both readers must make of it. The summary starts with the value of
// option 1, the value of option 2 and the number of counted entries, closed by "}", and then lists
// the texts. The main field is the id of the item's main option, which adds nothing to the price
// as an extra option.
struct Case {
    const char* stats;
    Real level;
    const char* main;
    const char* summary;
    Real price;
};

TEST_F(OptionSummary, SummaryAndPriceOfGivenStrings) {
    // The prices here fit level x (100 + extras x (20 + 10 x perfect + 5 x good)) x (1 + grade /
    // 10), where extras are the counted entries besides the main one. The first case has one
    // extra, a perfect one: 10 x (100 + 30) x 1.1 = 1430. Option 1 raises the Damage text but not
    // the price: 1:9 with grade 2 costs 10 x 100 x 1.2 = 1200.
    const std::vector<Case> cases = {
        {"1:2|2:1|3:95|5:108", 10, "3", "2,1,2}Damage +96, \u2605Max HP +140", 1430},
        {"1:0|2:0|3:100", 10, "3", "0,0,1}Damage +80", 1000},
        {"1:9|2:2|3:100", 10, "3", "9,2,1}Damage +154", 1200},
        {"1:0|2:3|3:100", 7, "3", "0,3,1}Damage +77", 910},
        {"1:0|2:0|4:100", 10, "4", "0,0,1}Defense  +80", 1000},
        {"1:3|2:2|3:97|5:108|42:101:12|14:93:4", 10, "3",
         "3,2,4}Damage +115, \u2605Max HP +140, Whirl Trait Lv+1, Earth Damage +47", 2640},
        // perfect and good counts over the whole item: 10 x (100 + 3 x 35) x 1.1
        {"1:0|2:1|3:100|5:108|6:105|7:90", 10, "3",
         "0,1,4}Damage +90, \u2605Max HP +140, \u2606Max MP +136, Strength +8", 2255},
        // a trait counts as perfect whatever its roll, and shows no star then
        {"1:0|2:0|3:100|42:90:12", 10, "3", "0,0,2}Damage +80, Whirl Trait Lv+1", 1300},
        {"1:0|2:0|44:100:2:1", 10, "44", "0,0,1}Fire Influence(Defense) +40", 1000},
        {"", 3, "3", "0,0,0}", 300},
        // refine, grade and unlisted ids give no text and no count
        {"1:0|2:0|46:100|0:5|3:100", 10, "3", "0,0,1}Damage +80", 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item_option_summary(c.stats, c.level, c.main), c.summary) << c.stats;
        EXPECT_EQ(item_option_price(c.stats, c.level, c.main), c.price) << c.stats;
        // One function serves both results and its last argument picks the kind. The answer is a
        // variant, so asking std::get for the wrong type would throw; the text comes as a string
        // and the price as a Real.
        const auto x = re_item_option_extract(c.stats, c.level, c.main, kExtractSummary);
        EXPECT_EQ(std::get<std::string>(x), c.summary);
        EXPECT_EQ(std::get<Real>(re_item_option_extract(c.stats, c.level, c.main, kExtractPrice)),
                  c.price);
    }
}

TEST_F(OptionSummary, OptionTextsByFamily) {
    // Some values grow by a fixed step from roll 90: gold drop goes from 1% at 90 to 1.20% at 91
    // and 1 + 5 x 0.2 = 2% at 95. Whole percentages of that family are printed without decimals,
    // while speeds keep one. Attack effects and states are worded by whether they come from
    // attacking or from being attacked, so 22 and 30 read "during attack", 27 and 41 "from be
    // attacked".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"11:90", "Attack Speed +1.0%"},  // level 1
        {"16:100", "Skill MP Cost Reduce -1.0%"},
        {"19:90", "Monster Gold Drop 1%"},
        {"19:91", "Monster Gold Drop 1.20%"},
        {"20:95", "Monster EXP Drop 2%"},
        {"21:95", "Item Magnet 8%"},
        {"21:91", "Item Magnet 4.80%"},
        {"17:110", "\u2605HP Orb Recovery 5%"},
        {"22:100", "3% Chance Lightning during attack"},
        {"27:110", "\u26055% Chance Super Armor from be attacked"},
        {"30:100:120", "1% Chance Burn   during attack"},
        {"41:105:20", "\u26062% Chance Stunned from be attacked"},
        {"43:90:10", "Slash Engraved"},
        {"45:105", "\u2606Hit Recovery Rate 4%"},
        {"15:100:2", "Water Defense  +5"},
        {"44:100:7:0", " Influence(7) +5"},  // an unknown pet type shows as written
        {"44:100:3:7", "??? Influence(Support) +5"},
    };
    for (const auto& [entry, text] : cases) {
        // The leading entries give the text the "|" without which nothing would be read, and
        // values of 0 so that neither adds to the result.
        const std::string s = std::string{"1:0|2:0|"} + entry;
        const std::string summary = item_option_summary(s, 1, "");
        // The numbers before "}" are cut off, leaving the option text alone.
        EXPECT_EQ(summary.substr(summary.find('}') + 1), text) << entry;
    }
    EXPECT_EQ(item_option_summary("1:0|2:0|13:110", 72, "3"), "0,0,1}\u2605Critical Rate +15.0%");
}

TEST_F(OptionSummary, ElementNamesAndEpicNames) {
    const std::array<const char*, 9> names = {"",     "Fire",  "Water", "Air", "Earth",
                                              "Dark", "Light", "???",   ""};
    // Names exist for 1 to 7; 0 and 8 lie just outside and must give an empty name rather than
    // read past the list.
    for (int e = 0; e <= 8; ++e)
        EXPECT_EQ(re_get_element_name(e), names[static_cast<std::size_t>(e)]) << e;
    EXPECT_EQ(re_get_item_epicname(1), "");
    EXPECT_EQ(re_get_item_epicname(3), "");
    // The name is taken one place below the number: 4 gives option text 3, "Damage", and 9 gives
    // text 8, "Vitality". By the same step 1 and 3 would land on the blank texts 0 and 2.
    EXPECT_EQ(re_get_item_epicname(4), "Damage");
    EXPECT_EQ(re_get_item_epicname(9), "Vitality");
}

TEST_F(OptionSummary, RecordsTakeTheirNamesFromTheTextTableWhenMade) {
    __localize& t = localize_create(0);
    t.LANG_ITEM[10109] = "Moon Staff";
    t.LANG_ITEM[30000] = "Battle Fairy";
    t.LANG_ITEM_DEC[50] = "Refine material";
    x_database_init();
    const __database& db = database();
    // Record 10103 wears the look of 10109, so it takes that item's name from the text table as
    // well.
    EXPECT_EQ(db.item_name(static_cast<std::size_t>(db.item_row(10103))), "Moon Staff");
    EXPECT_EQ(db.item_name(static_cast<std::size_t>(db.item_row(30000))), "Battle Fairy");
    EXPECT_EQ(db.item_stats(static_cast<std::size_t>(db.item_row(50))), "Refine material");
    // The record keeps its own copy of the name, so a later change in the text table does not show
    // until the records are made again.
    t.LANG_ITEM[30000] = "Renamed later";
    EXPECT_EQ(db.item_name(static_cast<std::size_t>(db.item_row(30000))), "Battle Fairy");
}

// Option strings come back from the save file; a field holding a number no
// int can hold (found by fuzzing the save reader) must not be cast blindly.
TEST_F(OptionSummary, OutOfRangeNumbersInAStoredStringAreSafe) {
    // 2147483648 is one more than the largest 32-bit int, the nearest miss on that side; the
    // others are far out of range or not a number at all.
    for (const char* big : {"1e300", "-1e300", "nan", "2147483648"}) {
        // The ids run two past the option table, so unknown ids meet these numbers too.
        for (int id = 0; id < kOptionTableRows + 2; ++id) {
            const std::string entry = std::to_string(id) + ":" + big + ":" + big + ":" + big;
            // The number is placed in option 1, in option 2 and in all fields of the tested entry,
            // so each place that turns a field into an int is reached. No result is compared: the
            // calls have to return without a crash or a sanitizer report.
            const std::string s = std::string("1:") + big + "|2:" + big + "|" + entry;
            (void)item_option_summary(s, 10, "3");
            (void)item_option_table(s, 10, big);
            (void)item_option_price(s, 10, "3");
        }
    }
}

}  // namespace
}  // namespace vm
