#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/actors/projectiles/dark_hole_core.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/dark_hole.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// The real game in an empty room, one game tick a frame.
class DarkHole : public ::testing::Test {
  protected:
    void SetUp() override {
        run = &game.boot_to_empty_room();
        g2().sync_option = 0;
    }

    template <class T>
    int count() const {
        return run->world.count(eng::type_of<T>());
    }
    // The live particles of a system by their look: the swirls are the only
    // flares drawn plainly, the clouds the only sprites; the sparks and the
    // flecks are additive flares.
    struct Kinds {
        int swirls = 0, clouds = 0, additive = 0;
    };
    Kinds kinds(int system) const {
        run->recorder.begin_frame();
        run->gfx.draw_particles(system);
        Kinds k;
        for (const eng::DrawCmd& c : run->recorder.commands(eng::DrawOp::particles))
            for (const eng::ParticleQuad& q : c.particles) {
                if (q.sprite >= 0)
                    ++k.clouds;
                else if (q.additive)
                    ++k.additive;
                else
                    ++k.swirls;
            }
        return k;
    }

    test::GameRun game;
    eng::Runtime* run = nullptr;
};

// The core shakes the screen and makes both rings; for 10 game ticks it
// streams two swirls and one spark a tick, a fleck one tick in 3 and a cloud
// one in 5; then its particles go with its system and the closing burst of
// 4 flecks, 20 swirls, a spark and a cloud takes its place.
TEST_F(DarkHole, TheCoreStreamsForTenTicksThenGivesWayToTheClosingBurst) {
    auto* core = run->world.create<eff_dark_hole_obj>(400, 240);
    EXPECT_EQ(g2().shakescreen_y, 15);
    EXPECT_EQ(count<dark_ring_obj>(), 1);
    EXPECT_EQ(count<dark_in2_obj>(), 1);
    const int system = core->dark.Sname;
    int flecks_and_clouds = 0;
    for (int tick = 1; tick <= 9; ++tick) {
        run->frame();
        const Kinds k = kinds(system);
        ASSERT_EQ(k.swirls, 2 * tick);
        ASSERT_GE(k.additive, tick);
        flecks_and_clouds = k.additive - tick + k.clouds;
        ASSERT_LE(flecks_and_clouds, 2 * tick);
    }
    run->frame();
    EXPECT_EQ(count<eff_dark_hole_obj>(), 0);
    EXPECT_FALSE(run->particles.system_exists(system));
    const dark_end_obj* end = run->world.first<dark_end_obj>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->x, 400);
    const Kinds k = kinds(end->dark.Sname);
    EXPECT_EQ(k.swirls, 20);
    EXPECT_EQ(k.clouds, 1);
    EXPECT_EQ(k.additive, 5);

    // Over many cores, about 10 / 3 flecks and 2 clouds each.
    int flecks = 0, clouds = 0;
    constexpr int kCores = 300;
    for (int n = 0; n < kCores; ++n) {
        auto* c = run->world.create<eff_dark_hole_obj>(400, 240);
        for (int tick = 1; tick <= 9; ++tick) c->tick();
        const Kinds all = kinds(c->dark.Sname);
        flecks += all.additive - 9;
        clouds += all.clouds;
        run->world.destroy(c->id());
    }
    EXPECT_NEAR(static_cast<double>(flecks) / kCores, 3.0, 0.5);
    EXPECT_NEAR(static_cast<double>(clouds) / kCores, 1.8, 0.4);
}

// While the game stands still the core, its particles and the rings stand
// still, and a closing burst already made animates on and ends after its
// 30 frames.
TEST_F(DarkHole, AtGameSpeedZeroTheCoreStandsStillButTheClosingBurstPlaysOn) {
    run->world.create<eff_dark_hole_obj>(400, 240);
    run->frame();
    auto* end = run->world.create<dark_end_obj>(200, 240);
    re_set_game_speed(0);
    run->frame();
    const eff_dark_hole_obj* core = run->world.first<eff_dark_hole_obj>();
    const dark_ring_obj* ring = run->world.first<dark_ring_obj>();
    const dark_in2_obj* inner = run->world.first<dark_in2_obj>();
    ASSERT_NE(core, nullptr);
    const int particles = run->particles.particle_count(core->dark.Sname);
    const eng::Real ring_phase = ring->effect_power, inner_scale = inner->image_xscale;
    const eng::InstId end_id = end->id();
    const auto positions = [&] {
        std::vector<eng::Real> xs;
        run->recorder.begin_frame();
        run->gfx.draw_particles(end->dark.Sname);
        for (const eng::DrawCmd& c : run->recorder.commands(eng::DrawOp::particles))
            for (const eng::ParticleQuad& q : c.particles) xs.push_back(q.x);
        return xs;
    };
    const std::vector<eng::Real> before = positions();
    run->frame();
    EXPECT_NE(positions(), before) << "the burst moves every frame";
    for (int n = 3; n <= 30; ++n) {
        ASSERT_TRUE(run->world.exists(end_id)) << n;
        run->frame();
    }
    EXPECT_FALSE(run->world.exists(end_id));
    EXPECT_EQ(run->particles.particle_count(core->dark.Sname), particles);
    EXPECT_EQ(ring->effect_power, ring_phase);
    EXPECT_EQ(inner->image_xscale, inner_scale);
    EXPECT_EQ(core->time[0], 9);
}

// The outer ring lives 30 game ticks, the inner one 15, shrinking by its
// rate every tick: at 0.2 a tick it ends flipped, at -0.8 to -1.
TEST_F(DarkHole, TheRingsEndAfterThirtyAndFifteenTicksTheInnerOneFlipped) {
    auto* outer = run->world.create<dark_ring_obj>(400, 240);
    auto* inner = run->world.create<dark_in2_obj>(400, 240);
    inner->image_scale_power = 0.2;
    const eng::Real start = inner->image_xscale;
    const eng::InstId outer_id = outer->id(), inner_id = inner->id();
    run->frame();
    EXPECT_GT(outer->image_alpha, 0);
    for (int tick = 2; tick <= 15; ++tick) run->frame();
    ASSERT_TRUE(run->world.exists(inner_id));
    EXPECT_NEAR(inner->image_xscale, start - 3, 1e-9);
    EXPECT_LE(inner->image_xscale, -0.8 + 1e-9);
    EXPECT_GE(inner->image_xscale, -1 - 1e-9);
    run->frame();
    EXPECT_FALSE(run->world.exists(inner_id));
    for (int tick = 17; tick <= 30; ++tick) run->frame();
    ASSERT_TRUE(run->world.exists(outer_id));
    run->frame();
    EXPECT_FALSE(run->world.exists(outer_id));
}

}  // namespace
}  // namespace vm
