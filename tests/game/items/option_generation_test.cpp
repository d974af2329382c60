/*
 * Checks the option strings rolled for new items, from the template of a record to the finished
 * text. re_item_option_generate is called with an item id and a grade, and its result is taken
 * apart again with option_entries or re_item_option_get_orig. Rules that hold for each item are
 * asserted inside loops, while weights are compared with shares counted over thousands of items.
 * The item table has to exist first, since the templates come from it, so the fixture builds it
 * before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/rng.h"
#include "game/items/item_table.h"
#include "game/items/options.h"

namespace vm {
namespace {

class OptionGeneration : public ::testing::Test {
  protected:
    void SetUp() override {
        x_database_init(ItemTexts{[](int id) { return "item " + std::to_string(id); },
                                  [](int) { return std::string{"Restores 30% HP, at once"}; }});
    }
};

std::vector<int> ids_of(const std::string& s) {
    std::vector<int> ids;
    for (const OptionEntry& e : option_entries(s))
        ids.push_back(static_cast<int>(option_number(e[0])));
    return ids;
}

Real roll_of(const OptionEntry& e) {
    return option_number(e.at(1));
}

TEST_F(OptionGeneration, PlainTierGradeZeroWeaponHasOnlyItsFixedOptions) {
    for (int i = 0; i < 50; ++i) {
        // Grade 0 draws no random option, so what remains are the template's fixed ones: 1, 2 and
        // the main option 3, whose roll lies between 90 and 110.
        const auto e = option_entries(re_item_option_generate(10000, 0, 0, 5, 5));
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[0], (OptionEntry{"1", "0"}));
        EXPECT_EQ(e[1], (OptionEntry{"2", "0"}));
        EXPECT_EQ(e[2][0], "3");
        EXPECT_GE(roll_of(e[2]), 90);
        EXPECT_LE(roll_of(e[2]), 110);
    }
}

TEST_F(OptionGeneration, EpicTierStartsWithGradeMainAndEpicOption) {
    for (int i = 0; i < 200; ++i) {
        const auto e = option_entries(re_item_option_generate(10005, 4, 0, 30, 30));
        // Four entries are fixed here: 1, 2, the main option and the epic one. Grade 4 adds two to
        // five drawn ones, so the total is 6 to 9.
        ASSERT_GE(e.size(), 4u + 2);
        ASSERT_LE(e.size(), 4u + 5);
        EXPECT_EQ(e[0], (OptionEntry{"1", "0"}));
        EXPECT_EQ(e[1], (OptionEntry{"2", "4"}));
        EXPECT_EQ(e[2][0], "3");
        EXPECT_EQ(e[3][0], "23");
        // The epic option carries its id and a roll but no further field.
        EXPECT_EQ(e[3].size(), 2u);
    }
}

// Random options drawn, by grade: counts of 0..5 options over many items.
std::map<int, int> random_option_counts(int grade, int n) {
    std::map<int, int> counts;
    // Armour 20000 has three fixed entries, 1, 2 and 4, so what exceeds three was drawn.
    for (int i = 0; i < n; ++i)
        ++counts[static_cast<int>(ids_of(re_item_option_generate(20000, grade, 0, 10, 10)).size()) -
                 3];
    return counts;
}

TEST_F(OptionGeneration, RandomOptionCountFollowsTheGradeWeights) {
    const int n = 3000;
    struct Case {
        int grade;
        std::array<double, 6> weights;
    };
    // Index k of the weights is the chance of drawing k options. They need not add up to 100:
    // grade 1 sums to 95, so one option is expected in 50 / 95 = 0.526 of the items.
    const std::array<Case, 6> cases = {{
        {0, {1, 0, 0, 0, 0, 0}},
        {1, {0, 50, 35, 10, 0, 0}},
        {2, {0, 0, 50, 35, 10, 0}},
        {3, {0, 0, 20, 55, 15, 10}},
        {4, {0, 0, 20, 55, 15, 10}},
        {7, {1, 0, 0, 0, 0, 0}},  // an unknown grade draws none
    }};
    for (const Case& c : cases) {
        const auto counts = random_option_counts(c.grade, n);
        double total = 0;
        for (double w : c.weights) total += w;
        for (int k = 0; k < 6; ++k) {
            const double got = counts.count(k) ? counts.at(k) / double(n) : 0.0;
            // A weight of 0 is a strict rule, so a single item with that count fails the test,
            // while the other shares are allowed to stray by chance.
            if (c.weights[static_cast<std::size_t>(k)] == 0) {
                EXPECT_EQ(got, 0.0) << "grade " << c.grade << " count " << k;
            } else {
                // With 3000 items the standard deviation of a share is at most about 0.009, so
                // 0.035 leaves nearly four of them.
                EXPECT_NEAR(got, c.weights[static_cast<std::size_t>(k)] / total, 0.035)
                    << "grade " << c.grade << " count " << k;
            }
        }
    }
}

TEST_F(OptionGeneration, AnOptionIdNeverOccursTwiceAndOneLayerGivesAtMostOne) {
    for (int item : {10000, 10111, 20005, 30003}) {
        for (int i = 0; i < 1500; ++i) {
            const std::vector<int> ids = ids_of(re_item_option_generate(item, 4, 1, 20, 20));
            std::set<int> unique(ids.begin(), ids.end());
            ASSERT_EQ(unique.size(), ids.size()) << item;
            // In weapon and armour templates 19, 20 and 21 share a layer, so at most one may turn
            // up. Pets are left out of this check but still must not repeat an id.
            if (item < 30000) {
                EXPECT_LE(unique.count(19) + unique.count(20) + unique.count(21), 1u) << item;
            }
        }
    }
}

TEST_F(OptionGeneration, LayerZeroOptionsCanAllBeDrawnLayeredOnesOnlyOnce) {
    // The third field of an entry is its layer. In layer 0 the draws do not exclude one another,
    // so the two fixed options and all three others come out, five in all.
    const std::string free =
        re_item_option_create("1:-100:0|2:-100:0|19:5:0|20:5:0|21:5:0", 3, 0, 1, 1);
    EXPECT_EQ(ids_of(free).size(), 5u);
    // Moved to layer 1, the first option drawn shuts out the other two, which leaves 2 + 1 = 3
    // entries.
    const std::string grouped =
        re_item_option_create("1:-100:0|2:-100:0|19:5:1|20:5:1|21:5:1", 3, 0, 1, 1);
    EXPECT_EQ(ids_of(grouped).size(), 3u);
}

TEST_F(OptionGeneration, FirstWeaponDrawTakesEachOptionByItsWeight) {
    const int n = 10000;
    std::map<int, int> first;
    // Entries 0 to 2 are fixed, so entry 3 is the first one drawn. Grade 1 draws at least one
    // option, which keeps at(3) in range. Later draws would not match the plain weights, as what
    // is already taken has left the pool.
    for (int i = 0; i < n; ++i) ++first[ids_of(re_item_option_generate(10000, 1, 0, 1, 1)).at(3)];
    EXPECT_NEAR(first[5] / double(n), 35.0 / 364, 0.012);
    EXPECT_NEAR(first[19] / double(n), 4.0 / 364, 0.004);
    EXPECT_NEAR(first[42] / double(n), 35.0 / 364, 0.012);
    EXPECT_EQ(first.count(15) + first.count(36) + first.count(4), 0u);  // armour options
}

TEST_F(OptionGeneration, PetFixListsSetPetTypeOrElement) {
    // Field 2 of option 44 is the pet type and field 3 the element. Pet 30001 has both set to a
    // given value, while 30005 has only its element set, so its type must still be rolled and take
    // all three values over the loop.
    std::set<std::string> types_30005;
    for (int i = 0; i < 300; ++i) {
        const std::string s1 = re_item_option_generate(30001, 2, 0, 10, 10);
        EXPECT_EQ(re_item_option_get_orig(s1, "44", 2), "2");
        EXPECT_EQ(re_item_option_get_orig(s1, "44", 3), "0");
        const std::string s5 = re_item_option_generate(30005, 2, 0, 10, 10);
        EXPECT_EQ(re_item_option_get_orig(s5, "44", 3), "3");
        types_30005.insert(re_item_option_get_orig(s5, "44", 2));
    }
    EXPECT_EQ(types_30005, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(OptionGeneration, RolledFieldsStayInTheirRanges) {
    std::set<Real> rolls, elements, pet_elements;
    for (int i = 0; i < 3000; ++i) {
        // re_item_option_rand gives the fields after the id. The id is put in front, and a "|"
        // behind, because option_entries finds no entry in a text without one.
        const auto r14 = option_entries("14:" + re_item_option_rand(14, 0, 1, 1) + "|")[0];
        rolls.insert(option_number(r14[1]));
        elements.insert(option_number(r14[2]));
        const auto r33 = option_entries("33:" + re_item_option_rand(33, 0, 1, 1) + "|")[0];
        ASSERT_EQ(r33.size(), 3u);
        EXPECT_GE(option_number(r33[2]), 20);
        EXPECT_LE(option_number(r33[2]), 200);
        const auto r44 = option_entries("44:" + re_item_option_rand(44, 0, 1, 1) + "|")[0];
        ASSERT_EQ(r44.size(), 4u);
        pet_elements.insert(option_number(r44[3]));
    }
    // A set is ordered, so its two ends are the lowest and highest roll. 90 to 110 are 21 whole
    // numbers, and a size of 21 shows that each was rolled and no fraction among them.
    EXPECT_EQ(*rolls.begin(), 90);
    EXPECT_EQ(*rolls.rbegin(), 110);
    EXPECT_EQ(rolls.size(), 21u);
    EXPECT_EQ(elements, (std::set<Real>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(pet_elements, (std::set<Real>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(re_item_option_rand(43, 0, 1, 1).ends_with(":10"));
    // Some options are not rolled between 90 and 110 but start out at "0".
    EXPECT_EQ(re_item_option_rand(1, 0, 1, 1), "0");
    EXPECT_EQ(re_item_option_rand(46, 0, 1, 1), "0");
}

TEST_F(OptionGeneration, ItemsMadeWithinOneClockTickStillDiffer) {
    // Drops of one frame reseed from the same clock reading; each reseed still
    // gives a fresh seed, so the items are not copies of one another.
    auto& rng = eng::game_rng();
    rng.set_entropy_source([] { return std::uint64_t{20261227}; });
    std::set<std::string> made;
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 20; ++i) {
        made.insert(re_item_option_generate(10000, 4, 0, 30, 30));
        seeds.insert(rng.seed());
    }
    rng.set_entropy_source({});
    EXPECT_EQ(seeds.size(), 20u);
    // Twenty different seeds can still lead to the same options by chance, so a few equal items
    // are tolerated here, though not equal seeds.
    EXPECT_GT(made.size(), 15u);
}

TEST_F(OptionGeneration, AnIdWithoutARecordRollsFromTheFirstRecordToNothing) {
    // Neither 3 nor 104 has a record, so the template is taken from row 0, item 1. Its text is the
    // fixture's description, which holds no entries.
    EXPECT_EQ(re_item_option_generate(3, 2, 0, 10, 10), "");
    EXPECT_EQ(re_item_option_generate(104, 4, 0, 10, 10), "");
}

}  // namespace
}  // namespace vm
