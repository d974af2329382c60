/*
 * Drives the shared particle systems through the game's own request calls and checks what is left
 * in them: how many particles a request adds near the cap, when particles are hidden, aged or
 * emptied, and which types exist. Requests go through front_burst and hit_burst, while the
 * fixture's fill calls and raw emitter bursts put particles straight in to set up a level. Time
 * passes in two ways: system_update ages one system by a chosen number of steps, and frame() runs
 * the whole game. Many expected counts therefore rest on the lifetimes of the types chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/quality.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/effects/effect_draw_switch.h"
#include "game/effects/effect_holder.h"
#include "game/effects/effect_init.h"
#include "game/effects/effect_particle.h"
#include "game/effects/particle_types.h"
#include "tests/game/effects/particle_fixture.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// The real game in an empty room, the shared systems emptied; no frame runs
// unless a test runs one.
class ParticleLayer : public ::testing::Test {
  protected:
    void SetUp() override { parts.clear(); }

    // Goes through the game's request call, so the cap and the rule for negative counts apply,
    // unlike parts.fill_front. Region and spread are fixed because the tests look at counts and
    // looks, not at positions.
    void front_burst(int count, int type = test::SharedParticles::kLongLived) {
        re_effect_particle(type, 0, count, 100, 100, 100, 100, kRegionEllipse, kSpreadGaussian);
    }
    void hit_burst(int count, int type = test::SharedParticles::kLongLived) {
        re_effect_hit(type, count, 100, 100, 100, 100, kRegionRectangle, kSpreadEven);
    }

    // A system counts as drawn while it has a slot in the engine's automatic drawing list; whether
    // it holds particles makes no difference.
    bool auto_drawn(int system) const {
        const auto drawn = run.particles.auto_drawn();
        return std::any_of(drawn.begin(), drawn.end(), [system](const eng::Particles::DrawSlot& s) {
            return s.system == system;
        });
    }

    test::GameRun game;
    // Must stay declared after game: members are initialised in declaration order, and this one
    // boots the game. SetUp runs later, when the systems already exist to be cleared.
    eng::Runtime& run = game.boot_to_empty_room();
    test::SharedParticles parts;
};

// The cap is compared with the count before a burst, not with the count after it. One short of the
// cap, a burst of 10 is let through whole and ends at cap - 1 + 10 = cap + 9, so a system can
// stand above its cap.
TEST_F(ParticleLayer, AFullSystemEmitsNothingAndOneShortABurstOfTenComesOutWhole) {
    struct Case {
        const char* name;
        std::function<int()> cap;
        std::function<void(int)> fill;
        std::function<void(int)> burst;
        std::function<int()> count;
    };
    // The cap is a function, not a number, because each preset sets its own; it has to be read
    // after quality_preset_apply.
    const Case cases[] = {
        {"front", [] { return g2().max_particle_size; }, [&](int n) { parts.fill_front(n); },
         [&](int n) { front_burst(n); }, [&] { return parts.front(); }},
        {"hit", [] { return g2().max_particle_hit_size; }, [&](int n) { parts.fill_hit(n); },
         [&](int n) { hit_burst(n); }, [&] { return parts.hit(); }},
    };
    for (const int preset : {0, 1, 2}) {
        quality_preset_apply(preset);
        for (const Case& c : cases) {
            const int cap = c.cap();
            parts.clear();
            c.fill(cap);
            c.burst(10);
            EXPECT_EQ(c.count(), cap) << c.name << " at preset " << preset;
            parts.clear();
            c.fill(cap - 1);
            c.burst(10);
            EXPECT_EQ(c.count(), cap + 9) << c.name << " at preset " << preset;
        }
    }
    // Each system meets its own cap only.
    quality_preset_apply(1);
    parts.clear();
    // The front system is full here and the hit system empty, so a cap shared by both would refuse
    // the three.
    parts.fill_front(g2().max_particle_size);
    hit_burst(3);
    EXPECT_EQ(parts.hit(), 3);
}

// A negative count is a chance of one particle, not an amount. Two requests in each of 5000 rounds
// at 1 in 25 give about 400, and the bounds of 280 and 520 leave 30 percent either way for the
// random draws.
TEST_F(ParticleLayer, ACountOfMinus25GivesAtMostOneParticlePerRequestAboutOneIn25) {
    int made = 0;
    constexpr int kRequests = 5000;
    for (int i = 0; i < kRequests; ++i) {
        front_burst(-25);
        hit_burst(-25);
        ASSERT_LE(parts.front(), 1);
        ASSERT_LE(parts.hit(), 1);
        made += parts.front() + parts.hit();
        // Emptied each round, so that the limit of one is checked per request and no particle is
        // counted twice.
        parts.clear();
    }
    EXPECT_GT(made, 2 * kRequests / 25 * 7 / 10);
    EXPECT_LT(made, 2 * kRequests / 25 * 13 / 10);
    front_burst(0);
    hit_burst(0);
    EXPECT_EQ(parts.front() + parts.hit(), 0);
}

TEST_F(ParticleLayer, TheDrawingSwitchHidesAndShowsTheParticlesAndKeepsThem) {
    const global2& g = g2();
    front_burst(5);    // 45 to 60 steps
    // The two lifetimes lie on either side of the 20 steps run below: hit particles of at most 15
    // steps expire, front ones of at least 45 remain.
    hit_burst(4, 10);  // 10 to 15 steps
    const int shown[] = {g.part_system_front, g.part_system_hit, g.map_part_system_front};
    const int back[] = {g.part_system_back, g.map_part_system_back};

    re_effect_draw(0);
    for (const int s : shown) EXPECT_FALSE(auto_drawn(s)) << s;
    // The switch leaves both back systems alone; they stay in the drawing list while the other
    // three leave it.
    for (const int s : back) EXPECT_TRUE(auto_drawn(s)) << s;
    EXPECT_EQ(parts.front(), 5);
    EXPECT_EQ(parts.hit(), 4);
    // Hidden, they go on ageing: the short-lived ones expire meanwhile.
    for (const int s : parts.systems()) run.particles.system_update(s, 20);

    re_effect_draw(1);
    for (const int s : shown) EXPECT_TRUE(auto_drawn(s)) << s;
    EXPECT_EQ(parts.front(), 5);
    EXPECT_EQ(parts.hit(), 0);
    // Any flag but 1 is off.
    re_effect_draw(2);
    EXPECT_FALSE(auto_drawn(g.part_system_front));
    re_effect_draw(1);
}

TEST_F(ParticleLayer, ARoomEndDuringATextureFlushKeepsTheParticlesAndTheNextEmptiesAllFive) {
    run.rooms.define(room_def(test::GameRun::kEmptyRoom + 1, "test_other_room", 1280, 480));
    auto* effect = run.world.create<sys_effect>(0, 0);
    // Persistent, so that the same instance lives through both room changes and is there at each
    // room end.
    effect->persistent = true;
    // The types must outlast the frames run here. The new sys_effect ages the map's front system
    // by 200 steps in its first frame, which a type of 250 to 300 steps survives; a shorter one
    // could vanish and look like an emptied system.
    const global2& g = g2();
    // The map systems have no emitters of their own; the back ones are never
    // fed in the game, but are emptied all the same.
    const int long_map_type = g.map_part_particle[6];  // 250 to 300 steps
    for (const int system : parts.systems()) {
        const int em = run.particles.emitter_create(system);
        run.particles.emitter_burst(
            em,
            system == g.map_part_system_front || system == g.map_part_system_back
                ? long_map_type
                : g.part_particle[test::SharedParticles::kLongLived],
            3);
    }
    const std::array<int, 5> full = {3, 3, 3, 3, 3};
    ASSERT_EQ(parts.counts(), full);

    // While this instance exists, the room end leaves the particles alone. It is persistent too,
    // and is destroyed before the second change so that the emptying can be seen.
    auto* bounce = run.world.create<event_textureclean>(0, 0);
    bounce->persistent = true;
    run.rooms.goto_room(test::GameRun::kEmptyRoom + 1);
    run.frame();
    EXPECT_EQ(parts.counts(), full);

    run.world.destroy(bounce->id());
    run.rooms.goto_room(test::GameRun::kEmptyRoom);
    run.frame();
    EXPECT_EQ(parts.counts(), (std::array<int, 5>{}));
    // The systems, emitters and types stay.
    front_burst(2);
    EXPECT_EQ(parts.front(), 2);
}

// Ageing by 200 steps tells the two types apart: motes live 200 steps at most and go, shafts live
// at least 250 and stay, so 10 become 4.
TEST_F(ParticleLayer, TheFrameAfterItsCreationTheHousekeepingAgesTheAmbienceBy200Steps) {
    const global2& g = g2();
    const int em = run.particles.emitter_create(g.map_part_system_front);
    run.particles.emitter_burst(em, g.map_part_particle[0], 6);  // motes: 160 to 200 steps
    run.particles.emitter_burst(em, g.map_part_particle[7], 4);  // shafts: 250 to 300 steps
    // Any value but zero will do, so that the reset at creation shows.
    g2().death_dust_count = 7;

    run.world.create<sys_effect>(0, 0);
    // A room's death dust starts from none, whatever the last room left.
    EXPECT_EQ(g.death_dust_count, 0);
    EXPECT_EQ(parts.p().particle_count(g.map_part_system_front), 10);
    run.frame();
    EXPECT_EQ(parts.p().particle_count(g.map_part_system_front), 4);
    // Once only.
    run.frame();
    // A second ageing would bring the shafts to 400 steps, beyond their longest life of 300, and
    // leave none.
    EXPECT_EQ(parts.p().particle_count(g.map_part_system_front), 4);
}

// The cap is read at each request, and lowering it removes nothing: the 41 particles stay when the
// cap falls to 32, but no more are added until it rises to 128.
TEST_F(ParticleLayer, APresetChangeAppliesToTheNextRequest) {
    quality_preset_apply(1);
    parts.fill_front(40);
    front_burst(1);
    EXPECT_EQ(parts.front(), 41);
    quality_preset_apply(0);  // cap 32
    front_burst(1);
    EXPECT_EQ(parts.front(), 41);
    quality_preset_apply(2);  // cap 128
    front_burst(1);
    EXPECT_EQ(parts.front(), 42);
}

TEST_F(ParticleLayer, DestroyAllFreesTheTypesEmittersAndSystemsAndRequestsThenDoNothing) {
    global2& g = g2();
    // Handles are copied first, because the call below overwrites the table with -1 and the old
    // numbers could no longer be looked up.
    const int type_19 = g.part_particle[19];
    const int emitter = g.part_emitter_hit[2];
    const std::array<int, 5> systems = parts.systems();
    const int map_type = g.map_part_particle[0];
    front_burst(3);

    re_effect_destroy_all();
    EXPECT_FALSE(run.particles.type_exists(type_19));
    EXPECT_FALSE(run.particles.emitter_exists(emitter));
    for (const int s : systems) EXPECT_FALSE(run.particles.system_exists(s)) << s;
    // The map types are not battle types.
    EXPECT_TRUE(run.particles.type_exists(map_type));
    EXPECT_TRUE(std::all_of(g.part_particle.begin(), g.part_particle.end(),
                            [](int pt) { return pt == -1; }));
    EXPECT_TRUE(g.part_emitter_front.empty());
    EXPECT_EQ(g.part_system_front, -1);
    // With no emitters and handles of -1, requests and a whole frame must still run through
    // without touching what was freed.
    front_burst(3);
    hit_burst(3);
    run.frame();
}

// The battle table: the 98 types with ids as listed, made builder by builder.
TEST_F(ParticleLayer, TheBuildersMakeTheNinetyEightTypesInTheirOrder) {
    const global2& g = g2();
    std::vector<int> unset;
    for (int id = 0; id < kBattlePartIds; ++id)
        if (g.part_particle[static_cast<std::size_t>(id)] < 0) unset.push_back(id);
    // These ten and 33 to 49 make 27 ids without a type; with the 98 listed below they cover 0 to
    // 124.
    std::vector<int> want = {2, 15, 16, 17, 18, 27, 30, 75, 76, 87};
    for (int id = 33; id <= 49; ++id) want.push_back(id);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(unset, want);

    std::vector<int> by_handle;
    for (int id = 0; id < kBattlePartIds; ++id)
        if (g.part_particle[static_cast<std::size_t>(id)] >= 0) by_handle.push_back(id);
    // A lower handle is taken to mean an earlier type, so sorting the ids by handle gives the
    // order in which they were made. A type added or moved in a builder changes the list below.
    std::sort(by_handle.begin(), by_handle.end(), [&g](int a, int b) {
        return g.part_particle[static_cast<std::size_t>(a)] <
               g.part_particle[static_cast<std::size_t>(b)];
    });
    std::vector<int> order;
    auto add = [&order](int from, int to) {
        for (int id = from; id <= to; ++id) order.push_back(id);
    };
    add(0, 1), add(3, 14), add(19, 26), add(28, 29), add(31, 32), add(91, 98), add(106, 110);
    add(51, 70);
    add(71, 74), add(77, 79);
    add(86, 86), add(88, 90), add(99, 105), add(117, 124);
    add(50, 50), add(80, 85), add(111, 116);
    EXPECT_EQ(by_handle, order);
}

// A few looks seen as they draw: their image, and the alpha of their last
// visible step.
TEST_F(ParticleLayer, TelltaleLooksDrawTheirImageAndEndAtTheirLastAlpha) {
    struct Case {
        int type;
        int sprite;  // -1: a built-in shape
        eng::Real last_alpha;
    };
    const Case cases[] = {
        {kPartDeathFlash, 259, 0},  // the flare shape would not show: the sprite does
        {3, 258, 0.5},              // the hit flash ends at half alpha
        {kPartStreak, 255, 1},      // the streak is opaque to its end, then gone
        {kPartCritLine, -1, 1},
        {1, -1, 0},
    };
    const int hit = g2().part_system_hit;
    for (const Case& c : cases) {
        parts.clear();
        hit_burst(1, c.type);
        std::vector<eng::ParticleQuad> last = parts.drawn(hit);
        ASSERT_EQ(last.size(), 1u) << c.type;
        EXPECT_EQ(last[0].sprite, c.sprite) << c.type;
        // Drawn before each step, so that last keeps the picture from just before the particle
        // expired. The limit of 100 ends the loop if it never does.
        for (int step = 0; step < 100 && parts.hit() > 0; ++step) {
            last = parts.drawn(hit);
            run.particles.system_update(hit, 1);
        }
        ASSERT_EQ(parts.hit(), 0) << c.type;
        // The tolerance is there because a fade may stop a step short of its final alpha.
        EXPECT_NEAR(last[0].alpha, c.last_alpha, 0.1) << c.type;
    }
}

// The light shafts' sprite 231 once named nothing in the catalogue.
TEST_F(ParticleLayer, EverySpriteALookDrawsIsInTheCatalogue) {
    std::vector<int> sprites;
    for (const BattlePartRow& row : battle_particle_rows())
        if (row.look.image.sprite >= 0) sprites.push_back(row.look.image.sprite);
    for (const MapPartRow& row : map_particle_rows())
        if (row.look.image.sprite >= 0) sprites.push_back(row.look.image.sprite);
    // Guards against an empty pass: the light shafts' sprite must be among those gathered from the
    // two tables.
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), 231), sprites.end());
    for (const int n : sprites) {
        const eng::SpriteInfo* s = run.assets.sprite(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_GT(s->frames, 0) << n;
    }
}

}  // namespace
}  // namespace vm
