/*
 * Checks which drops an actor gets and how the drop chance is decided. The parameterised test
 * builds the same actor 500 times through build_entity, because the random factor is drawn anew in
 * each build, and compares the smallest and largest experience and gold with the expected ends.
 * The other drop cells do not vary and are compared in every pass. The remaining tests rerun the
 * drop fill with a changed gold factor and probe entity_drop_chance at its limits.
 */
#include "game/data/entity_drop.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "engine/core/rng.h"
#include "tests/game/data/entity_build_fixture.h"

namespace vm {
namespace {

using test::build_entity;
using test::stage_inputs;

struct DropRange {
    int type;
    Real level;
    // Both ends are -1 when there is no drop. The four range checks then leave -1 as the only
    // value that passes, since it must be at least the low end and at most the high end.
    Real exp_lo, exp_hi;  // -1, -1 for none
    Real gold_lo, gold_hi;
    Real item, orb, buff, consumable, rune;
    friend void PrintTo(const DropRange& c, std::ostream* os) { *os << "type " << c.type; }
};

class DropsByTypeAndLevel : public testing::TestWithParam<DropRange> {};

TEST_P(DropsByTypeAndLevel, ValuesFollowLevelAndFactors) {
    const DropRange& c = GetParam();
    eng::game_rng().set_seed(21);
    // The extremes start far outside the possible values and on the wrong side, so the first build
    // replaces all four.
    Real exp_min = 1e9, exp_max = -1e9, gold_min = 1e9, gold_max = -1e9;
    for (int i = 0; i < 500; ++i) {
        const EntityTables e = build_entity(c.type, stage_inputs(c.level));
        const auto& d = e.e_drop[0];
        exp_min = std::min(exp_min, d[kDropExp]);
        exp_max = std::max(exp_max, d[kDropExp]);
        gold_min = std::min(gold_min, d[kDropGold]);
        gold_max = std::max(gold_max, d[kDropGold]);
        ASSERT_EQ(d[0], 0);
        // Item, orb and buff chances are compared with a tolerance because they can be products
        // such as 0.1 x 3, which is not exactly 0.3 in binary. The consumable and rune chances are
        // compared exactly.
        ASSERT_NEAR(d[kDropItem], c.item, 1e-12);
        ASSERT_NEAR(d[kDropOrb], c.orb, 1e-12);
        ASSERT_NEAR(d[kDropBuff], c.buff, 1e-12);
        ASSERT_EQ(d[kDropConsumable], c.consumable);
        ASSERT_EQ(d[kDropRune], c.rune);
        ASSERT_EQ(e.e_drop[1], (std::array<Real, 8>{0, -1, -1, -1, -1, -1, -1, -1}));
    }
    // The bounds are the rounded-up ends of the random factor; an exact end is
    // too unlikely to draw, so the spread is shown to reach next to both.
    EXPECT_GE(exp_min, c.exp_lo);
    // Amounts are rounded up to whole numbers. Swarm experience at level 20 runs from 192 x 0.95 =
    // 182.4, which becomes 183, to 192 x 1.05 = 201.6, which becomes 202; the smallest of the 500
    // may therefore be 183 or 184.
    EXPECT_LE(exp_min, c.exp_lo + 1);
    EXPECT_LE(exp_max, c.exp_hi);
    EXPECT_GE(exp_max, c.exp_hi - 1);
    EXPECT_GE(gold_min, c.gold_lo);
    EXPECT_LE(gold_min, c.gold_lo + 1);
    EXPECT_LE(gold_max, c.gold_hi);
    EXPECT_GE(gold_max, c.gold_hi - 1);
}

INSTANTIATE_TEST_SUITE_P(Types, DropsByTypeAndLevel,
                         testing::Values(
                             // The box always drops an item: 30 x U(0.9, 1.1) gold, rounded up.
                             DropRange{100, 10, -1, -1, 27, 33, 100, -1, -1, 5, 45},
                             // Level 1: gold never under 8 before the random factor.
                             DropRange{1000, 1, 12, 13, 8, 9, 1.5, 50, 4, -1, -1},
                             // 12 x 20 x U(0.95, 1.05) experience, 30 x U(0.9, 1.1) gold.
                             DropRange{1036, 20, 228, 252, 27, 33, 1.5, 50, 4, -1, -1},
                             // Swarm: 192 x U experience, max(8, 18) x U gold.
                             DropRange{1006, 20, 183, 202, 17, 20, 0.1 * 3, 10, 0.8, -1, -1},
                             DropRange{1001, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{1009, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{1018, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{1040, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{1050, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{1052, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             DropRange{0, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1}));

TEST(Drops, GoldFactorZeroGivesNoGold) {
    EntityTables e = build_entity(1002, stage_inputs(30));
    // The factor is changed after the build, so the drop fill must run again to read it. The
    // result is 0 and not the -1 of an actor without a gold drop, and the experience stays above
    // 0.
    e.e_status_etc[2][kDropFactorGold] = 0;
    re_entity_drop_init(e, 1002);
    EXPECT_EQ(e.e_drop[0][kDropGold], 0);
    EXPECT_GT(e.e_drop[0][kDropExp], 0);
}

TEST(Drops, ChanceHundredAlwaysAndMinusOneNever) {
    eng::game_rng().set_seed(8);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(entity_drop_chance(100));
        // The chance for never is -1 because a draw equal to the chance succeeds: with a chance of
        // 0, a draw of 0 would still drop.
        ASSERT_FALSE(entity_drop_chance(-1));
    }
}

// Setting the same seed before each call makes entity_drop_chance repeat the draw read here. This
// works only while that function takes irandom(100) as its first draw. For a draw of 37, a chance
// of 37 succeeds and 36.5 fails.
TEST(Drops, ChanceSucceedsWhenTheDrawIsAtMostTheChance) {
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        eng::game_rng().set_seed(seed);
        const auto draw = static_cast<Real>(eng::game_rng().irandom(100));
        eng::game_rng().set_seed(seed);
        EXPECT_TRUE(entity_drop_chance(draw));
        eng::game_rng().set_seed(seed);
        EXPECT_FALSE(entity_drop_chance(draw - 0.5));
    }
}

}  // namespace
}  // namespace vm
