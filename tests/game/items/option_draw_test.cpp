/*
 * Checks the weighted draws behind item options, from the pure index walks up to the functions
 * that draw from the game's random generator. weighted_index and option_pool_pick take the drawn
 * number as an argument, so their edges are tested exactly. re_get_option_per and re_get_grade_per
 * draw it themselves, so their results are counted over many calls. The last test watches the
 * generator's seed between such calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/core/rng.h"
#include "game/items/options.h"

namespace vm {
namespace {

TEST(OptionDraw, WeightedIndexIsTheFirstIndexWhoseRunningSumExceedsTheDraw) {
    // The running sums are 0, 50, 85, 95, 95, 95. A draw of 50 does not lie below 50, so it moves
    // on to index 2, and 94.999 is first exceeded by 95 at index 3.
    const std::array<Real, 6> w = {0, 50, 35, 10, 0, 0};
    EXPECT_EQ(weighted_index(w, 0), 1);
    EXPECT_EQ(weighted_index(w, 49.999), 1);
    EXPECT_EQ(weighted_index(w, 50), 2);
    EXPECT_EQ(weighted_index(w, 94.999), 3);
    // With no positive weight at all the answer is the last index, so a caller still gets a valid
    // one.
    const std::array<Real, 6> none = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(weighted_index(none, 0), 5);
}

TEST(OptionDraw, WeightedIndexPastTheEndThroughRoundingKeepsToAPositiveWeight) {
    const std::array<Real, 6> w = {0, 50, 35, 10, 0, 0};
    // No running sum exceeds a draw of 95 or more. The answer then is the last index with a
    // positive weight, not the last index, which would hand out something of weight 0.
    EXPECT_EQ(weighted_index(w, 95), 3);
    EXPECT_EQ(weighted_index(w, 95.0000001), 3);
    const std::array<Real, 4> grades = {76, 18, 4, 0};
    EXPECT_EQ(weighted_index(grades, 98), 2);
}

TEST(OptionDraw, OptionPerNeverAnswersAnIndexOfWeightZero) {
    std::map<int, int> seen;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++seen[re_get_option_per(0, 50, 35, 10, 0, 0)];
    EXPECT_EQ(seen.count(0) + seen.count(4) + seen.count(5), 0u);
    EXPECT_NEAR(seen[1] / double(n), 50.0 / 95, 0.02);
    EXPECT_NEAR(seen[2] / double(n), 35.0 / 95, 0.02);
    EXPECT_NEAR(seen[3] / double(n), 10.0 / 95, 0.015);
    EXPECT_EQ(re_get_option_per(0, 0, 0, 0, 0, 0), 5);
    EXPECT_EQ(re_get_grade_per(0, 0, 0, 0), 3);
}

TEST(OptionDraw, GradePerDrawsEachGradeByItsWeight) {
    std::map<int, int> seen;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++seen[re_get_grade_per(76, 18, 4, 2)];
    EXPECT_NEAR(seen[0] / double(n), 0.76, 0.02);
    EXPECT_NEAR(seen[1] / double(n), 0.18, 0.02);
    EXPECT_NEAR(seen[2] / double(n), 0.04, 0.01);
    EXPECT_NEAR(seen[3] / double(n), 0.02, 0.01);
}

TEST(OptionDraw, PoolWalkNeverStopsOnAnEntryAlreadyDrawn) {
    // Entry 0 was drawn (weight 0); a draw of exactly 0 used to stop on it.
    const std::array<OptionPoolEntry, 3> pool = {{{5, 0, 0}, {6, 35, 0}, {7, 25, 0}}};
    // The running sums are 0, 35 and 60, so entry 0 is passed over even for a draw of 0.
    EXPECT_EQ(option_pool_pick(pool, 0), 1);
    EXPECT_EQ(option_pool_pick(pool, 35), 1);  // "greater than" moves on, equal stays
    EXPECT_EQ(option_pool_pick(pool, 35.5), 2);
}

TEST(OptionDraw, PoolWalkPastTheLastEntryThroughRoundingEndsOnTheLastPositiveOne) {
    const std::array<OptionPoolEntry, 4> pool = {{{5, 35, 0}, {6, 25, 0}, {7, 0, 0}, {8, 0, 0}}};
    EXPECT_EQ(option_pool_pick(pool, 60.0000001), 1);
    EXPECT_EQ(option_pool_pick(pool, 1e9), 1);
    // Unlike weighted_index, the pool walk answers -1 when nothing is left to draw, so the result
    // must be checked before it is used as an index.
    const std::array<OptionPoolEntry, 2> drained = {{{5, 0, 0}, {6, 0, 0}}};
    EXPECT_EQ(option_pool_pick(drained, 0), -1);
}

TEST(OptionDraw, ReseedsGoThroughTheEngineAndFollowItsEntropySource) {
    auto& rng = eng::game_rng();
    // A constant entropy source stands for a clock that does not move, so a seed that still
    // changes cannot owe it to the source.
    rng.set_entropy_source([] { return std::uint64_t{77}; });
    const std::uint64_t before = rng.seed();
    re_get_grade_per(1, 1, 1, 1);
    const std::uint64_t first = rng.seed();
    re_get_grade_per(1, 1, 1, 1);
    EXPECT_NE(first, before);
    EXPECT_NE(rng.seed(), first);  // two reseeds in one clock tick differ
    // The generator is shared, so the constant source is taken out again before other tests run.
    rng.set_entropy_source({});
}

}  // namespace
}  // namespace vm
