#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

TEST(Rng, SameSeedGivesSameSequence) {
    eng::Rng a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next_u64(), b.next_u64());
}

TEST(Rng, RangesStayInsideTheirBounds) {
    eng::Rng r(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto v = r.irandom(100);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        seen.insert(v);
        const auto w = r.irandom_range(0.5, 2.5);  // fractional bounds are open: 1..2
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 2);
        const auto x = r.random(3.0);
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 3.0);
    }
    EXPECT_TRUE(seen.count(0) && seen.count(100));  // both ends reachable
}

TEST(Rng, ReseedsInOneClockTickNeverRepeat) {
    eng::Rng r;
    r.set_entropy_source([] { return std::uint64_t{1234}; });  // a frozen clock
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 50; ++i) {
        r.reseed();
        seeds.insert(r.seed());
    }
    EXPECT_EQ(seeds.size(), 50u);
}

// Bounds come from game numbers; a huge or non-finite one must still roll
// inside the range instead of overflowing the whole-number arithmetic.
TEST(Rng, HugeAndNonFiniteBoundsRollInsideTheRange) {
    eng::Rng r(11);
    EXPECT_EQ(r.irandom(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(r.irandom(-1e300), 0);
    bool any_nonzero = false;
    for (int i = 0; i < 16; ++i) {
        const auto v = r.irandom(1e300);
        ASSERT_GE(v, 0);
        any_nonzero = any_nonzero || v != 0;
        ASSERT_GE(r.irandom_range(0, 1e300), 0);
        ASSERT_LE(r.irandom_range(-1e300, 0), 0);
        r.irandom_range(-1e19, 1e19);  // the whole range of a 64-bit number
        const auto n = r.irandom_range(std::numeric_limits<double>::quiet_NaN(), 3);
        ASSERT_TRUE(n >= 0 && n <= 3);  // a bound that is no number reads as 0
    }
    EXPECT_TRUE(any_nonzero);
}
