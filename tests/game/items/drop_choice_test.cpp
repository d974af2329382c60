/*
 * Checks how item drops are chosen, first as plain candidate lists and then as rolls drawn from
 * them. The list tests pass mode, act, step and character straight in and need no global state.
 * The DropRolls tests read the stage from g2(), so each one sets the stage fields its draw depends
 * on before it rolls. An id repeated in a list is a weight: listed twice, it should turn up twice
 * as often, which the rolls confirm as frequencies.
 */
#include "game/items/drop_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/rng.h"
#include "game/core/global2.h"

namespace vm {
namespace {

using Ids = std::vector<int>;

TEST(DropChoice, StoryTiersFollowTheActAndTheStageWithinIt) {
    struct Case {
        int act, step, character;
        Ids weapons, armours;
    };
    // The tier is 3 * (act - 1), plus 1 from step 4 on: act 2 step 5 gives 3 + 1 = 4, hence 10004,
    // 10104 and 20004. Character 0 gets the 100xx weapon twice, character 1 the 101xx one twice,
    // and character 2 each once.
    const Case cases[] = {
        {1, 1, 0, {10000, 10000, 10100}, {20000}},
        {1, 3, 1, {10000, 10100, 10100}, {20000}},
        {1, 4, 2, {10001, 10101}, {20001}},
        {2, 5, 0, {10004, 10004, 10104}, {20004}},
        {2, 2, 1, {10003, 10103, 10103}, {20003}},
        {3, 6, 0, {10007, 10007, 10107}, {20007}},
        {3, 1, 2, {10006, 10106}, {20006}},
        {4, 3, 1, {10009, 10109, 10109}, {20009}},
        {4, 4, 0, {10010, 10010, 10110}, {20010}},
        // Outside acts 1-4: the first tier, A or B whatever the character.
        {0, 5, 0, {10000, 10100}, {20000}},
        {5, 1, 1, {10000, 10100}, {20000}},
    };
    for (const Case& c : cases) {
        const DropCandidates d = drop_item_candidates(0, c.act, c.step, c.character);
        // Vectors compare element by element, so this pins the order and the repeats as well as
        // the ids.
        EXPECT_EQ(d.weapons, c.weapons) << c.act << "/" << c.step << " character " << c.character;
        EXPECT_EQ(d.armours, c.armours) << c.act << "/" << c.step;
    }
}

TEST(DropChoice, ChallengeModesWeighTheCharactersOwnFamilyDouble) {
    struct Case {
        int mode, character;
        Ids weapons, armours;
    };
    // Mode 1 offers tiers 0 and 1 together and mode 2 tiers 3 and 4. A mode outside 0 to 2 falls
    // back to the single first weapon and armour, with no doubling for the character.
    const Case cases[] = {
        {1, 0, {10000, 10000, 10001, 10001, 10100, 10101}, {20000, 20001}},
        {1, 1, {10000, 10001, 10100, 10100, 10101, 10101}, {20000, 20001}},
        {1, 2, {10000, 10001, 10100, 10101}, {20000, 20001}},
        {2, 0, {10003, 10003, 10004, 10004, 10103, 10104}, {20003, 20004}},
        {2, 2, {10003, 10004, 10103, 10104}, {20003, 20004}},
        {3, 0, {10000}, {20000}},
        {-1, 1, {10000}, {20000}},
    };
    for (const Case& c : cases) {
        // Act 3 step 4 would give tier 7 in story mode. No expected list holds 10007, so a mode
        // that wrongly looked at the stage would fail here.
        const DropCandidates d = drop_item_candidates(c.mode, 3, 4, c.character);
        EXPECT_EQ(d.weapons, c.weapons) << "mode " << c.mode << " character " << c.character;
        EXPECT_EQ(d.armours, c.armours) << "mode " << c.mode;
    }
}

TEST(DropChoice, EpicListsGiveTheActsOwnEpicsTwiceAsOften) {
    const Ids act3 = epic_item_candidates(0, 3);
    // Twelve epics, four in each of three families, plus a second entry for each of the act's own
    // three.
    ASSERT_EQ(act3.size(), 15u);
    for (int own : {10008, 10108, 20008})
        EXPECT_EQ(std::count(act3.begin(), act3.end(), own), 2) << own;
    for (int other : {10002, 10005, 10011, 10102, 10105, 10111, 20002, 20005, 20011})
        EXPECT_EQ(std::count(act3.begin(), act3.end(), other), 1) << other;

    // An act outside 1 to 4 gets only the epics of act 1, once each.
    EXPECT_EQ(epic_item_candidates(0, 0), (Ids{10002, 10102, 20002}));
    EXPECT_EQ(epic_item_candidates(0, 7), (Ids{10002, 10102, 20002}));
    for (int mode : {1, 2}) {
        const Ids modes = epic_item_candidates(mode, 1);
        // Eight weapons once and four armours twice make 8 + 8 entries, so weapons and armour are
        // equally likely although there are fewer armours.
        ASSERT_EQ(modes.size(), 16u);
        for (int weapon : {10002, 10005, 10008, 10011, 10102, 10105, 10108, 10111})
            EXPECT_EQ(std::count(modes.begin(), modes.end(), weapon), 1) << weapon;
        for (int armour : {20002, 20005, 20008, 20011})
            EXPECT_EQ(std::count(modes.begin(), modes.end(), armour), 2) << armour;
    }
}

// Many drops from a fixed entropy source: each result in the running stage's
// candidates, with the odds of the lists.
class DropRolls : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        // A counter in place of real entropy makes every run of the test draw the same numbers, so
        // the tolerances below cannot fail by chance.
        eng::game_rng().set_entropy_source([this] { return ++entropy_; });
    }
    // The source captures this fixture, while the generator is shared and outlives it, so the
    // source has to go before the fixture does.
    void TearDown() override { eng::game_rng().set_entropy_source({}); }

    // Takes a plain function pointer, so only functions and lambdas without captures fit.
    std::map<int, int> roll(int n, int (*draw)(int), int character) {
        std::map<int, int> seen;
        for (int i = 0; i < n; ++i) ++seen[draw(character)];
        return seen;
    }
    std::uint64_t entropy_ = 1000;
};

TEST_F(DropRolls, ActTwoStageFiveGivesCharacterZeroItsFamilyTwiceInThree) {
    g2().stage_mode = 0;
    g2().stage_act = 2;
    g2().stage_step = 5;
    const auto seen = roll(6000, re_clac_item_drop, 0);
    ASSERT_EQ(seen.size(), 3u);
    const int a = seen.at(10004), b = seen.at(10104), armour = seen.at(20004);
    // The list holds three weapon entries and one armour. One draw over all four would give armour
    // a quarter of the time; a half shows that the kind is chosen before the item.
    EXPECT_NEAR(armour / 6000.0, 0.5, 0.03);
    EXPECT_NEAR(a / static_cast<double>(a + b), 2.0 / 3.0, 0.03);
}

TEST_F(DropRolls, DefenceGivesCharacterOneFamilyBTwiceAsOften) {
    g2().stage_mode = 1;
    const auto seen = roll(8000, re_clac_item_drop, 1);
    ASSERT_EQ(seen.size(), 6u);
    const double weapons = seen.at(10000) + seen.at(10001) + seen.at(10100) + seen.at(10101);
    // Character 1's list has six weapon entries, two of them 10100 and one 10000, hence 2/6 and
    // 1/6 of the weapons.
    EXPECT_NEAR(seen.at(10100) / weapons, 1.0 / 3.0, 0.03);
    EXPECT_NEAR(seen.at(10000) / weapons, 1.0 / 6.0, 0.03);
    EXPECT_NEAR(seen.at(20000) / (8000.0 - weapons), 0.5, 0.04);
}

TEST_F(DropRolls, EpicDropInActThreeComesFromItsFifteenEntries) {
    g2().stage_mode = 0;
    g2().stage_act = 3;
    // Here all fifteen entries share one draw: 10008 is listed twice and should come about 2000
    // times in 15000, 20011 once and about 1000 times. The lambda drops the character, which the
    // epic draw does not take.
    const auto seen = roll(
        15000, [](int) { return re_clac_epicitem_drop(); }, 0);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_NEAR(seen.at(10008) / 15000.0, 2.0 / 15.0, 0.015);
    EXPECT_NEAR(seen.at(20011) / 15000.0, 1.0 / 15.0, 0.015);
}

TEST_F(DropRolls, TheSameEntropyGivesTheSameDrops) {
    g2().stage_mode = 2;
    // A fresh generator on the same source: every reseed repeats.
    auto twenty = [this] {
        // Assigning a new generator also replaces the source, so it is installed again below,
        // after the counter is back at its start.
        eng::game_rng() = eng::Rng();
        entropy_ = 1000;
        eng::game_rng().set_entropy_source([this] { return ++entropy_; });
        std::vector<int> drops;
        for (int i = 0; i < 20; ++i) drops.push_back(re_clac_item_drop(2));
        return drops;
    };
    const std::vector<int> first = twenty();
    EXPECT_EQ(twenty(), first);
    // Rules out a generator stuck on one item, which would pass the comparison above.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

}  // namespace
}  // namespace vm
