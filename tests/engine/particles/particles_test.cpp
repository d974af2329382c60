/*
 * Tests the particle system through a real Runtime whose recorder keeps the draw calls, so
 * positions, colours, frames and drawing order are read back from recorded commands instead of
 * pixels. A test sets up a type, bursts particles from an emitter into a system, steps the system
 * and then checks either the live count or the drawn quads. Stepping is mostly explicit through
 * system_update, while the tests on tick order, depth order and restart run whole frames. Random
 * results are checked by ranges wide enough for chance, or by pinning minimum and maximum to the
 * same value.
 */
#include "engine/particles/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

using eng::DrawOp;

// The particles of the recorded calls, in drawing order.
std::vector<eng::ParticleQuad> quads_in(const std::vector<eng::DrawCmd>& cmds) {
    // Flattens the batches: one particles command carries many quads, so two systems of 1 and 2
    // particles give two commands but three quads here.
    std::vector<eng::ParticleQuad> out;
    for (const eng::DrawCmd& c : cmds)
        if (c.op == DrawOp::particles)
            out.insert(out.end(), c.particles.begin(), c.particles.end());
    return out;
}
using eng::PartDistribution;
using eng::PartRegion;

// Gives each test its own runtime with one room, one system, one emitter in that system and one
// particle type. The handles stay -1 until SetUp has created them, and the emitter needs the
// system's handle first.
class ParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RoomDef room;
        room.number = 0;
        room.width = 800;
        room.height = 480;
        run.rooms.define(room);
        run.start();
        ps = p.system_create();
        em = p.emitter_create(ps);
        pt = p.type_create();
    }
    // Where the system's particles are drawn now, oldest first.
    std::vector<eng::ParticleQuad> drawn() {
        // Starting a new recorded frame drops earlier commands; without it a second call in one
        // test would still return the old quads first. Drawing does not step the system, so
        // calling this twice shows the same ages.
        run.recorder.begin_frame();
        p.system_draw(ps, run.gfx);
        return quads_in(run.recorder.commands());
    }
    eng::Runtime run;
    // A reference into run, so run must stay declared above it to be constructed first and
    // destroyed last.
    eng::Particles& p = run.particles;
    int ps = -1, em = -1, pt = -1;
};

// Bursts one particle and then steps the system, as an actor's work and the
// frame clock's end of tick do inside one game tick.
class pa_tick final : public eng::Instance {
  public:
    int ps = -1, em = -1, pt = -1;
    // Whether this instance steps the system itself, on top of whatever the system's automatic
    // update does.
    bool owner_steps = true;

  protected:
    void on_step() override {
        // The burst comes before the update, so the new particle is already live and takes that
        // step within the same tick.
        eng::rt().particles.emitter_burst(em, pt, 1);
        if (owner_steps) eng::rt().particles.system_update(ps);
    }
};

TEST_F(ParticlesTest, ABurstMadeDuringATickTakesItsFirstStepAtTheEndOfThatTick) {
    eng::define_type<pa_tick>("pa_tick");
    p.type_speed(pt, 2, 2, 0, 0);  // 2 px to the right per step
    struct Case {
        bool auto_update, owner_steps;
        eng::Real x;  // where the particle is once the frame is over
    };
    // Each step moves the particle 2 px, so x counts the steps taken: 0 when nobody steps, 2 when
    // either the owner or the automatic update does, and 4 when both do.
    const Case cases[] = {{false, true, 2}, {false, false, 0}, {true, false, 2}, {true, true, 4}};
    for (const Case& c : cases) {
        p.system_clear(ps);
        p.system_automatic_update(ps, c.auto_update);
        auto* t = run.world.create<pa_tick>(0, 0);
        // The handles are filled in after creation but before the frame that runs on_step; until
        // then they are -1.
        t->ps = ps, t->em = em, t->pt = pt, t->owner_steps = c.owner_steps;
        run.frame();
        // Removed before the next case, or its on_step would burst a second particle there. The
        // particle belongs to the system and outlives the instance, as the count below shows.
        t->instance_destroy();
        ASSERT_EQ(p.particle_count(ps), 1);
        const auto quads = quads_in(run.recorder.commands());
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].x, c.x) << c.auto_update << c.owner_steps;
        EXPECT_EQ(quads[0].shape, static_cast<int>(eng::PartShape::pixel));
    }
}

TEST_F(ParticlesTest, AParticleOfLifeNIsGoneAfterItsNthStep) {
    struct Case {
        int life_min, life_max;
        int steps;
        int alive;  // of 50
    };
    // A life of N survives N-1 steps and ends on step N: life 3 still has all 50 after 2 steps and
    // none after 3. For 15-25, step 14 is too early for any to end and step 25 is the last
    // possible one.
    const Case cases[] = {{1, 1, 0, 50}, {1, 1, 1, 0},     {3, 3, 2, 50},
                          {3, 3, 3, 0},  {15, 25, 14, 50}, {15, 25, 25, 0}};
    for (const Case& c : cases) {
        // Some cases leave their 50 particles alive, which would otherwise be counted in the next
        // case.
        p.system_clear(ps);
        p.type_life(pt, c.life_min, c.life_max);
        p.emitter_burst(em, pt, 50);
        p.system_update(ps, c.steps);
        EXPECT_EQ(p.particle_count(ps), c.alive)
            << c.life_min << "-" << c.life_max << " after " << c.steps;
    }
    // Lives in 15-25 end on different steps.
    p.system_clear(ps);
    // The type still has the 15-25 life of the last case. After 20 steps the lives up to 20 are
    // over and the longer ones are not, so the count must lie strictly between 0 and 50.
    p.emitter_burst(em, pt, 50);
    p.system_update(ps, 20);
    EXPECT_GT(p.particle_count(ps), 0);
    EXPECT_LT(p.particle_count(ps), 50);
}

TEST_F(ParticlesTest, CountClearAndManyStepsAtOnce) {
    p.type_life(pt, 100, 100);
    p.emitter_burst(em, pt, 10);
    // A count of zero is accepted and adds nothing, so the total stays 10.
    p.emitter_burst(em, pt, 0);
    EXPECT_EQ(p.particle_count(ps), 10);
    p.system_update(ps, 99);
    EXPECT_EQ(p.particle_count(ps), 10);
    p.emitter_burst(em, pt, 5);
    p.system_update(ps, 200);  // ages everything by 200 steps at once
    EXPECT_EQ(p.particle_count(ps), 0);
    p.emitter_burst(em, pt, 7);
    p.system_clear(ps);
    EXPECT_EQ(p.particle_count(ps), 0);
    p.emitter_burst(em, pt, 3);  // emitter and type stay
    EXPECT_EQ(p.particle_count(ps), 3);
    // A stream bursts at every step, after the live particles have moved.
    p.system_clear(ps);
    // Two per step over 3 steps gives 6, and with a life of 100 none of them ends meanwhile. A
    // stream count of 0 then stops it, and the next step adds nothing.
    p.emitter_stream(em, pt, 2);
    p.system_update(ps, 3);
    EXPECT_EQ(p.particle_count(ps), 6);
    p.emitter_stream(em, pt, 0);
    p.system_update(ps);
    EXPECT_EQ(p.particle_count(ps), 6);
}

TEST_F(ParticlesTest, ANegativeCountMakesOneParticleWithAChanceOfOneInN) {
    p.type_life(pt, 1000, 1000);
    struct Case {
        int count, requests;
        int min, max;
    };
    // With count -N, each request succeeds once in N on average: 2500 requests at -25 and 800 at
    // -8 both expect about 100, and the bounds leave room for chance. At -1 the chance is one in
    // one, so the result is exact. No steps run, so no particle ages out of the count.
    const Case cases[] = {
        {-1, 100, 100, 100}, {-25, 2500, 60, 140}, {-8, 800, 70, 130}, {0, 100, 0, 0}};
    for (const Case& c : cases) {
        p.system_clear(ps);
        for (int i = 0; i < c.requests; ++i) {
            const int before = p.particle_count(ps);
            p.emitter_burst(em, pt, c.count);
            ASSERT_LE(p.particle_count(ps) - before, 1) << c.count;
        }
        EXPECT_GE(p.particle_count(ps), c.min) << c.count;
        EXPECT_LE(p.particle_count(ps), c.max) << c.count;
    }
}

TEST_F(ParticlesTest, ATypeChangedAfterABurstChangesLaterBurstsOnly) {
    p.type_speed(pt, 1, 1, 0, 0);
    p.type_colour1(pt, 255);
    p.type_life(pt, 15, 25);
    // The burst copies the type's values into the particle, so the changes below must not reach
    // it.
    p.emitter_burst(em, pt, 1);
    p.type_speed(pt, 5, 5, 0, 0);  // re-aimed for the next request
    p.type_colour1(pt, 16711680);
    p.type_life(pt, 100, 100);
    p.type_blend(pt, true);
    p.emitter_burst(em, pt, 1);
    p.system_update(ps);
    const auto quads = drawn();  // one submission, each particle with its own blend
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].x, 1);
    EXPECT_EQ(quads[0].colour, 255u);
    EXPECT_FALSE(quads[0].additive);
    EXPECT_EQ(quads[1].x, 5);
    EXPECT_EQ(quads[1].colour, 16711680u);
    EXPECT_TRUE(quads[1].additive);
    // Together with the step above this makes 26, one past the longest life of the first particle,
    // while the second has a life of 100.
    p.system_update(ps, 25);
    EXPECT_EQ(p.particle_count(ps), 1);  // the first kept its 15-25 life
}

TEST_F(ParticlesTest, ParticlesDrawTheirOwnNumbersNotTheGames) {
    eng::Rng& game = run.rng;
    game.set_seed(77);
    // Taken from a separate generator with the same seed, so the game's own generator is left at
    // its first number.
    const auto expected = eng::Rng(77).next_u64();
    // The ranges are open on purpose: speed, direction, life and place all have to be chosen at
    // random, as does the chance of the negative burst below. One draw from the game's generator
    // would shift its next number.
    p.type_speed(pt, 0, 5, 0, 1);
    p.type_direction(pt, 0, 360, 0, 10);
    p.type_life(pt, 10, 30);
    p.emitter_region(em, -50, 50, -50, 50, PartRegion::ellipse, PartDistribution::gaussian);
    p.emitter_burst(em, pt, 500);
    p.emitter_burst(em, pt, -3);
    p.system_update(ps, 5);
    EXPECT_EQ(game.next_u64(), expected);
}

TEST_F(ParticlesTest, TheSystemsPositionOffsetsDrawingAndRegionsAndMovesItsParticles) {
    // The region is relative to the system: the point (10, 20) plus the position (100, 0) is drawn
    // at (110, 20). Moving the system to (200, 50) carries the live particle to (210, 70) without
    // a step.
    p.system_position(ps, 100, 0);
    p.emitter_region(em, 10, 10, 20, 20, PartRegion::ellipse,
                     PartDistribution::gaussian);  // a point
    p.emitter_burst(em, pt, 1);
    auto quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x, 110);
    EXPECT_EQ(quads[0].y, 20);
    p.system_position(ps, 200, 50);
    quads = drawn();
    EXPECT_EQ(quads[0].x, 210);
    EXPECT_EQ(quads[0].y, 70);
}

TEST_F(ParticlesTest, RegionsHoldTheirParticlesAndDistributionsSpreadThem) {
    struct Case {
        PartRegion region;
        PartDistribution dist;
        eng::Real mean_lo, mean_hi;  // mean distance from the centre, as a share of the half size
    };
    // An even spread fixes the linear means: 1/2 along one axis of a rectangle or along a line,
    // 2/3 for the radius in an ellipse, 1/3 along one axis of a diamond. Gaussian gathers near the
    // centre and gives a smaller mean, inverse gaussian pushes towards the edges and gives a
    // larger one.
    const Case cases[] = {
        {PartRegion::rectangle, PartDistribution::linear, 0.45, 0.55},
        {PartRegion::rectangle, PartDistribution::gaussian, 0.15, 0.32},
        {PartRegion::rectangle, PartDistribution::inverse_gaussian, 0.68, 0.85},
        {PartRegion::ellipse, PartDistribution::linear, 0.6, 0.73},
        {PartRegion::ellipse, PartDistribution::gaussian, 0.15, 0.32},
        {PartRegion::diamond, PartDistribution::linear, 0.28, 0.38},
        {PartRegion::line, PartDistribution::linear, 0.45, 0.55},
    };
    for (const Case& c : cases) {
        p.system_clear(ps);
        // 200 x 100 around (300, 200); the line runs corner to corner.
        p.emitter_region(em, 200, 400, 150, 250, c.region, c.dist);
        p.emitter_burst(em, pt, 2000);
        eng::Real sum = 0;
        for (const eng::ParticleQuad& d : drawn()) {
            // Scaled so that the region's edge is at 1 on both axes: x = 400 gives u = 1 and y =
            // 150 gives v = -1. One set of checks then fits a region that is not square.
            const eng::Real u = (d.x - 300) / 100, v = (d.y - 200) / 50;
            switch (c.region) {
                case PartRegion::rectangle:
                    ASSERT_LE(std::abs(u), 1);
                    ASSERT_LE(std::abs(v), 1);
                    sum += std::abs(u);
                    break;
                case PartRegion::ellipse:
                    ASSERT_LE(u * u + v * v, 1 + 1e-9);
                    sum += std::hypot(u, v);
                    break;
                case PartRegion::diamond:
                    ASSERT_LE(std::abs(u) + std::abs(v), 1 + 1e-9);
                    sum += std::abs(u);
                    break;
                case PartRegion::line:
                    // Corner to corner means both axes advance by the same share, so u equals v
                    // all along the line.
                    ASSERT_NEAR(u, v, 1e-9);
                    sum += std::abs(u);
                    break;
            }
        }
        const eng::Real mean = sum / 2000;
        EXPECT_GT(mean, c.mean_lo) << static_cast<int>(c.region) << " " << static_cast<int>(c.dist);
        EXPECT_LT(mean, c.mean_hi) << static_cast<int>(c.region) << " " << static_cast<int>(c.dist);
    }
}

TEST_F(ParticlesTest, SizeColourAlphaMotionAndBlendFollowTheType) {
    p.type_shape(pt, eng::PartShape::ring);
    // Size starts at 1 and grows by 0.5 per step, then is multiplied by the scale: at step 2 it is
    // 2, drawn as 4 by 1.
    p.type_size(pt, 1, 1, 0.5, 0);
    p.type_scale(pt, 2, 0.5);
    p.type_colour3(pt, 255, 65280, 16711680);
    p.type_alpha3(pt, 1, 1, 0.5);
    p.type_gravity(pt, 0.5, 270);
    p.type_orientation(pt, 10, 10, 0, 0, true);
    p.type_blend(pt, true);
    p.type_life(pt, 5, 5);
    p.emitter_burst(em, pt, 1);
    // Life 5 shows steps 0 to 4, so the three colour and alpha stops fall on steps 0, 2 and 4, and
    // step 1 is the even mix of the first two colours. Gravity adds 0.5 to the speed before each
    // move: 0.5 + 1 + 1.5 + 2 puts y at 5 on step 4. The angle is 10 at rest and 10 + 270 = 280
    // once it falls.
    struct Expect {
        int step;
        eng::Real y, xscale, yscale, angle;
        eng::Colour colour;
        eng::Real alpha;
    };
    // Falls from rest: speed 0.5, then 1; the last visible step shows the last stops.
    const Expect rows[] = {{0, 0, 2, 0.5, 10, 255, 1},
                           {1, 0.5, 3, 0.75, 280, 0x008080, 1},
                           {2, 1.5, 4, 1, 280, 65280, 1},
                           {4, 5, 6, 1.5, 280, 16711680, 0.5}};
    int at = 0;
    for (const Expect& e : rows) {
        // The rows hold absolute steps, so only the difference is run: 0, 1, 1 and 2 steps.
        p.system_update(ps, e.step - at);
        at = e.step;
        const auto quads = drawn();
        ASSERT_EQ(quads.size(), 1u) << e.step;
        const eng::ParticleQuad& d = quads[0];
        EXPECT_EQ(d.sprite, -1);
        EXPECT_EQ(d.shape, static_cast<int>(eng::PartShape::ring));
        EXPECT_TRUE(d.additive);
        EXPECT_NEAR(d.y, e.y, 1e-9) << e.step;
        EXPECT_NEAR(d.x, 0, 1e-9) << e.step;
        EXPECT_DOUBLE_EQ(d.xscale, e.xscale) << e.step;
        EXPECT_DOUBLE_EQ(d.yscale, e.yscale) << e.step;
        EXPECT_NEAR(d.angle, e.angle, 1e-9) << e.step;  // relative: plus the direction of motion
        EXPECT_EQ(d.colour, e.colour) << e.step;
        EXPECT_DOUBLE_EQ(d.alpha, e.alpha) << e.step;
    }
    EXPECT_EQ(run.gfx.state().blend, eng::BlendMode::normal);  // the caller's blend comes back
}

TEST_F(ParticlesTest, SpriteParticlesTakeTheFirstOrARandomFrameAndCanAnimate) {
    eng::SpriteInfo s;
    s.number = 225;
    s.name = "pa_glyphs";
    s.frames = 8;
    run.assets.define_sprite(s);
    struct Case {
        bool animate, stretch, random_frame;
        int steps;
        std::set<int> frames;  // the frames seen among 200 particles
    };
    const std::vector<Case> cases = {
        {false, false, false, 3, {0}},
        {false, false, true, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {true, false, false, 3, {3}},  // one frame per step
        {true, true, false, 5, {4}},   // 8 frames over a life of 10: frame 4 at half of it
    };
    // No case runs more than 5 steps, so all 200 particles are still alive when the frames are
    // collected.
    p.type_life(pt, 10, 10);
    for (const Case& c : cases) {
        p.system_clear(ps);
        p.type_sprite(pt, 225, c.animate, c.stretch, c.random_frame);
        p.emitter_burst(em, pt, 200);
        p.system_update(ps, c.steps);
        std::set<int> seen;
        for (const eng::ParticleQuad& d : drawn()) {
            EXPECT_EQ(d.sprite, 225);
            seen.insert(d.frame);
        }
        // Comparing whole sets catches a frame that should not appear as well as a missing one;
        // 200 particles make it very unlikely that one of the 8 random frames is never picked.
        EXPECT_EQ(seen, c.frames) << c.animate << c.stretch << c.random_frame;
    }
}

class pa_marker final : public eng::Instance {
  protected:
    // Leaves one rectangle in the record, which marks where the instance was drawn between the two
    // systems.
    void on_draw(eng::Gfx& g) override { g.draw_rectangle(0, 0, 1, 1, false); }
};

TEST_F(ParticlesTest, AutoDrawnSystemsDrawByDepthAmongInstances) {
    eng::define_type<pa_marker>("pa_marker");
    run.world.create_depth<pa_marker>(0, 0, 0);
    // The larger depth is drawn first: back at 10, the marker at 0, front at -10.
    const int front = ps, back = p.system_create();
    p.system_depth(front, -10);
    p.system_depth(back, 10);
    p.emitter_burst(em, pt, 1);
    // One type can serve emitters of different systems. The burst of 2 also tells this system's
    // quads from the single one in front.
    p.emitter_burst(p.emitter_create(back), pt, 2);
    run.frame();
    std::vector<DrawOp> ops;
    for (const eng::DrawCmd& d : run.recorder.commands())
        if (d.op == DrawOp::particles || d.op == DrawOp::rect) ops.push_back(d.op);
    // One submission per system, whatever its particle count.
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::particles, DrawOp::rect, DrawOp::particles}));
    p.system_automatic_draw(front, false);
    p.system_automatic_draw(back, false);
    run.frame();
    EXPECT_TRUE(run.recorder.commands(DrawOp::particles).empty());
    EXPECT_EQ(p.particle_count(front), 1);  // hidden particles live on
    run.recorder.begin_frame();
    run.gfx.draw_particles(back);  // a draw handler can still draw it itself
    EXPECT_EQ(run.recorder.commands(DrawOp::particles).size(), 1u);
    EXPECT_EQ(quads_in(run.recorder.commands()).size(), 2u);
}

TEST_F(ParticlesTest, AGameRestartFreesEverySystemEmitterAndType) {
    p.emitter_burst(em, pt, 5);
    run.game_restart();
    run.frame();
    EXPECT_FALSE(p.system_exists(ps));
    EXPECT_FALSE(p.emitter_exists(em));
    EXPECT_FALSE(p.type_exists(pt));
    // Numbering goes on past the restart, so a handle kept from before cannot come to name a new
    // system.
    EXPECT_GT(p.system_create(), ps);
}

TEST_F(ParticlesTest, UnknownHandlesAreRefusedAndChangeNothing) {
    eng::clear_log();
    p.emitter_burst(em, 99, 5);
    p.emitter_burst(99, pt, 5);
    p.system_update(99);
    p.type_speed(-1, 1, 1, 0, 0);
    EXPECT_EQ(p.particle_count(99), 0);
    EXPECT_EQ(p.particle_count(ps), 0);
    // One line for each of the four refused calls above; asking for the count of an unknown system
    // gives 0 and adds no line.
    EXPECT_EQ(eng::log_lines().size(), 4u);
    p.system_destroy(ps);
    EXPECT_FALSE(p.system_exists(ps));
    EXPECT_FALSE(p.emitter_exists(em));  // its emitters went with it
    EXPECT_NE(p.system_create(), ps);    // handles are not reused
}

}  // namespace
