#include "game/effects/effect_call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <vector>

#include "engine/core/rng.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/quality.h"
#include "game/effects/effect_particle.h"
#include "game/effects/particle_types.h"
#include "tests/game/effects/particle_fixture.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

class EffectCall : public ::testing::Test {
  protected:
    void SetUp() override { parts.clear(); }

    void call(int id, eng::Real power = 1) {
        re_effect_call(nullptr, id, power, 200, 200, 150, 150);
    }

    struct Seen {
        int hit_min = INT_MAX, hit_max = 0, front_min = INT_MAX, front_max = 0;
    };
    // What `tries` requests of one id made, one at a time from empty systems.
    Seen seen(int id, eng::Real power, int tries) {
        Seen s;
        for (int i = 0; i < tries; ++i) {
            parts.clear();
            call(id, power);
            s.hit_min = std::min(s.hit_min, parts.hit());
            s.hit_max = std::max(s.hit_max, parts.hit());
            s.front_min = std::min(s.front_min, parts.front());
            s.front_max = std::max(s.front_max, parts.front());
        }
        return s;
    }

    static constexpr int kHitFlashSprite = 258;
    static constexpr int kStreakSprite = 255;
    static constexpr int kEmblemSprite = 260;

    test::GameRun game;
    eng::Runtime& run = game.boot_to_empty_room();
    test::SharedParticles parts;
};

// Counts in both systems, at the powers 1, 0.5 and 0, from the recipes'
// tables: a fixed count ignores the power, ⌈k·p⌉ rounds up, rnd(k·p) reaches
// both 0 and the whole part of k·p, k·p goes its whole part and one more by
// the chance of its fraction.
TEST_F(EffectCall, RecipeCountsFollowThePower) {
    struct Case {
        int id;
        eng::Real power;
        int hit_min, hit_max, front_min, front_max;
    };
    const Case cases[] = {
        {0, 1, 1, 3, 0, 0},        {0, 0.5, 1, 2, 0, 0},    {0, 0, 1, 1, 0, 0},
        {5, 1, 4, 4, 0, 0},        {5, 0, 4, 4, 0, 0},      {10, 0.5, 1, 1, 0, 0},
        {11, 0, 4, 4, 0, 0},       {12, 0.5, 4, 4, 0, 0},   {105, 1, 3, 3, 0, 0},
        {110, 1, 2, 2, 0, 0},      {110, 0.5, 1, 1, 0, 0},  {110, 0, 0, 0, 0, 0},
        {111, 1, 2, 2, 0, 0},      {111, 0.5, 1, 1, 0, 0},  {1000, 1, 0, 0, 15, 15},
        {1000, 0.5, 0, 0, 8, 8},   {1000, 0, 0, 0, 0, 0},   {1001, 0.5, 0, 0, 8, 8},
        {1002, 1, 0, 0, 5, 5},     {1002, 0.5, 0, 0, 5, 5}, {1002, 0, 0, 0, 5, 5},
        {1004, 0.5, 0, 0, 4, 4},   {1010, 1, 0, 0, 12, 12}, {1010, 0.5, 0, 0, 7, 7},
        {1010, 0, 0, 0, 2, 2},     {1013, 0, 0, 0, 6, 6},   {1016, 0.5, 0, 0, 4, 4},
        {1018, 1, 0, 0, 11, 11},   {1018, 0.5, 0, 0, 6, 6}, {1021, 1, 0, 0, 52, 52},
        {1021, 0.5, 0, 0, 27, 27}, {1021, 0, 0, 0, 0, 0},   {1022, 0, 0, 0, 7, 7},
        {1023, 1, 0, 0, 0, 8},     {1023, 0.5, 0, 0, 0, 4}, {1023, 0, 0, 0, 0, 0},
        {1024, 0.5, 0, 0, 0, 1},   {1028, 1, 0, 0, 0, 7},
    };
    quality_preset_apply(2);
    for (const Case& c : cases) {
        const Seen s = seen(c.id, c.power, 600);
        EXPECT_EQ(s.hit_min, c.hit_min) << c.id << " at " << c.power;
        EXPECT_EQ(s.hit_max, c.hit_max) << c.id << " at " << c.power;
        EXPECT_EQ(s.front_min, c.front_min) << c.id << " at " << c.power;
        EXPECT_EQ(s.front_max, c.front_max) << c.id << " at " << c.power;
    }
}

// 2·p passed on as it is: 1.5 at power 0.75 is one particle or two, one and a
// half on average; 0.75 at power 0.375 is none or one.
TEST_F(EffectCall, AFractionalCountIsItsWholePartAndOneMoreByTheChanceOfItsFraction) {
    struct Case {
        eng::Real power;
        int low;
        eng::Real mean;
    };
    for (const Case c : {Case{0.75, 1, 1.5}, Case{0.375, 0, 0.75}, Case{1, 2, 2}}) {
        int total = 0;
        constexpr int kTries = 2000;
        for (int i = 0; i < kTries; ++i) {
            parts.clear();
            call(110, c.power);
            ASSERT_GE(parts.hit(), c.low) << c.power;
            ASSERT_LE(parts.hit(), c.low + 1) << c.power;
            total += parts.hit();
        }
        EXPECT_NEAR(static_cast<eng::Real>(total) / kTries, c.mean, 0.05) << c.power;
    }
}

TEST_F(EffectCall, IdsWithoutARecipeShowNothingChangeNoTypeAndDrawNoNumber) {
    const eng::Rng particles_before = run.particles.rng();
    const eng::Rng game_before = eng::game_rng();
    for (const int id : {3, 17, 999, 1034, -1, 1003, 1029}) call(id);
    EXPECT_EQ(parts.counts(), (std::array<int, 5>{}));
    eng::Rng a = particles_before, b = run.particles.rng();
    EXPECT_EQ(a.next_u64(), b.next_u64());
    eng::Rng c = game_before, d = eng::game_rng();
    EXPECT_EQ(c.next_u64(), d.next_u64());
    // The emblem keeps the colours it was built with.
    re_effect_particle(kPartEmblem, 0, 1, 0, 0, 0, 0, kRegionEllipse, kSpreadGaussian);
    const auto emblem = parts.drawn_with_sprite(g2().part_system_front, kEmblemSprite);
    ASSERT_EQ(emblem.size(), 1u);
    EXPECT_EQ(emblem[0].colour, 255u);
}

TEST_F(EffectCall, RecipesDrawFromTheParticlesGeneratorNotTheGames) {
    const eng::Rng game_before = eng::game_rng();
    for (const int id : {0, 12, 110, 1023, 1010}) call(id, 0.75);
    eng::Rng c = game_before, d = eng::game_rng();
    EXPECT_EQ(c.next_u64(), d.next_u64());
}

TEST_F(EffectCall, ThePetEmblemKeepsTheColourOfTheLastAction) {
    const int front = g2().part_system_front;
    call(1010);
    call(1011);
    const auto emblems = parts.drawn_with_sprite(front, kEmblemSprite);
    ASSERT_EQ(emblems.size(), 2u);
    EXPECT_EQ(emblems[0].colour, 255u);       // red
    EXPECT_EQ(emblems[1].colour, 16711680u);  // blue
    // Left in blue for any later burst of the type.
    parts.clear();
    re_effect_particle(kPartEmblem, 0, 1, 0, 0, 0, 0, kRegionEllipse, kSpreadGaussian);
    const auto later = parts.drawn_with_sprite(front, kEmblemSprite);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].colour, 16711680u);
    call(1012);
    EXPECT_EQ(parts.drawn_with_sprite(front, kEmblemSprite).back().colour, 65280u);
}

// The streak hits aim every streak within their range; a critical slash
// lays its two lines and two streaks along one angle drawn in it.
TEST_F(EffectCall, StreaksTakeTheirRangeAndACriticalSlashOneAngle) {
    struct Case {
        int streak, light, critical;
        eng::Real lo, hi;
    };
    const Case cases[] = {{5, 105, 12, 0, 359},
                          {6, 106, 13, 80, 100},
                          {7, 107, 14, 170, 190},
                          {8, 108, 15, 25, 65},
                          {9, 109, 16, 115, 155}};
    const int hit = g2().part_system_hit;
    for (const Case& c : cases) {
        std::vector<eng::Real> angles;
        for (int i = 0; i < 40; ++i)
            for (const int id : {c.streak, c.light}) {
                parts.clear();
                call(id);
                for (const auto& q : parts.drawn_with_sprite(hit, kStreakSprite))
                    angles.push_back(q.angle);
            }
        ASSERT_EQ(angles.size(), 80u) << c.streak;
        const auto [lo, hi] = std::minmax_element(angles.begin(), angles.end());
        EXPECT_GE(*lo, c.lo) << c.streak;
        EXPECT_LE(*hi, c.hi) << c.streak;
        EXPECT_GT(*hi - *lo, (c.hi - c.lo) / 2) << "each streak draws its own angle " << c.streak;

        std::vector<eng::Real> slashes;
        for (int i = 0; i < 20; ++i) {
            parts.clear();
            call(c.critical);
            const auto lines = parts.drawn(hit);
            ASSERT_EQ(lines.size(), 4u) << c.critical;
            for (const auto& q : lines) {
                EXPECT_EQ(q.sprite, -1) << c.critical;
                EXPECT_EQ(q.angle, lines[0].angle) << c.critical;
            }
            slashes.push_back(lines[0].angle);
        }
        const auto [slo, shi] = std::minmax_element(slashes.begin(), slashes.end());
        EXPECT_GE(*slo, c.lo) << c.critical;
        EXPECT_LE(*shi, c.hi) << c.critical;
        EXPECT_GT(*shi, *slo) << "one angle per request " << c.critical;
    }
}

TEST_F(EffectCall, EachFamilyMeetsItsOwnCapAndEachBurstItsCapOnItsOwn) {
    quality_preset_apply(1);
    const global2& g = g2();
    // The hit system full: the element effect still shows in the front system.
    parts.fill_hit(g.max_particle_hit_size);
    call(0);
    call(1014);
    EXPECT_EQ(parts.hit(), g.max_particle_hit_size);
    EXPECT_EQ(parts.front(), 8);
    // And the reverse.
    parts.clear();
    parts.fill_front(g.max_particle_size);
    call(1014);
    call(5);
    EXPECT_EQ(parts.front(), g.max_particle_size);
    EXPECT_EQ(parts.hit(), 4);
    // One short of the cap: the first burst (10 sparkles) carries the system
    // over it, so the glow and the circle after it are dropped.
    parts.clear();
    parts.fill_front(g.max_particle_size - 1);
    call(1000);
    EXPECT_EQ(parts.front(), g.max_particle_size - 1 + 10);
    // A dropped burst does not stop the change before a later one.
    parts.clear();
    parts.fill_front(g.max_particle_size);
    call(1011);
    parts.clear();
    re_effect_particle(kPartEmblem, 0, 1, 0, 0, 0, 0, kRegionEllipse, kSpreadGaussian);
    EXPECT_EQ(parts.drawn_with_sprite(g.part_system_front, kEmblemSprite).at(0).colour, 16711680u);
}

TEST_F(EffectCall, TheRecipeTableHoldsTheFortyEightIds) {
    std::vector<int> ids;
    for (const EffectRecipe& r : effect_recipes()) ids.push_back(r.id);
    std::vector<int> want = {0};
    for (int id = 5; id <= 16; ++id) want.push_back(id);
    for (int id = 100; id <= 111; ++id) want.push_back(id);
    for (const int id : {1000, 1001, 1002, 1004}) want.push_back(id);
    for (int id = 1010; id <= 1028; ++id) want.push_back(id);
    EXPECT_EQ(ids, want);
    for (const int id : want) EXPECT_NE(effect_recipe(id), nullptr) << id;
}

}  // namespace
}  // namespace vm
