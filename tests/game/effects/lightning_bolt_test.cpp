#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/lightning_bolt.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

using eng::Real;

constexpr Real kStartX = 100, kStartY = 240;

// The real game in an empty room, one game tick a frame.
class LightningBolt : public ::testing::Test {
  protected:
    void SetUp() override {
        run = &game.boot_to_empty_room();
        g2().sync_option = 0;
    }

    // A bolt as the lightning skill makes one: aimed at a point `distance`
    // ahead in the direction z, with segments `length` long.
    eff_lightning_bolt& bolt(Real distance, Real length, Real z = 0) {
        auto* b = run->world.create<eff_lightning_bolt>(kStartX, kStartY);
        b->length = length;
        b->end_x = b->x + distance;
        b->end_y = b->y;
        b->z = z;
        b->dx = b->end_x - b->x;
        b->dy = 0;
        b->event_user(0);
        return *b;
    }
    // The outer and the core strip of the last frame.
    std::vector<eng::DrawCmd> strips() const {
        return run->recorder.commands(eng::DrawOp::primitive);
    }

    test::GameRun game;
    eng::Runtime* run = nullptr;
};

// Segments stand at each whole length short of the end, each a cross-section
// twice `heights` high shifted back by the jitter range; both strips end in
// a 10 px tip 5 px short of the end. Within one length there is none.
TEST_F(LightningBolt, ItsSegmentsStandAtEachLengthShortOfItsEndAndItsTipFivePixelsShort) {
    struct Case {
        Real distance, length;
        int segments;
    };
    const Case cases[] = {
        {300, 50, 5}, {301, 50, 6}, {51, 50, 1}, {50, 50, 0}, {40, 50, 0}, {0, 50, 0}, {300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " by " << c.length);
        eff_lightning_bolt& b = bolt(c.distance, c.length);
        ASSERT_EQ(b.segments(), c.segments);
        b.event_user(0);
        ASSERT_EQ(b.segments(), c.segments) << "built once";
        run->frame();
        const std::vector<eng::DrawCmd> s = strips();
        ASSERT_EQ(s.size(), 2u);
        for (std::size_t strip = 0; strip < 2; ++strip) {
            const std::vector<eng::Vertex>& v = s[strip].vertices;
            ASSERT_EQ(v.size(), static_cast<std::size_t>(4 + 2 * c.segments));
            const auto& jx = strip == 0 ? b.lightning_x : b.lightning_white_x;
            const auto& jy = strip == 0 ? b.lightning_y : b.lightning_white_y;
            for (int k = 1; k <= c.segments; ++k) {
                const eng::Vertex& top = v[static_cast<std::size_t>(2 * k)];
                const eng::Vertex& bottom = v[static_cast<std::size_t>(2 * k + 1)];
                const auto i = static_cast<std::size_t>(k - 1);
                EXPECT_NEAR(top.x + b.twist_power - jx[i], kStartX + k * c.length, 1e-9);
                EXPECT_NEAR(bottom.y - top.y, 2 * b.heights, 1e-9);
                EXPECT_NEAR(top.y + b.heights - jy[i], kStartY, 1e-9);
                EXPECT_LE(std::fabs(jx[i]), b.twist_power);
                EXPECT_EQ(jx[i], std::round(jx[i]));
            }
            const eng::Vertex& tip = v[v.size() - 2];
            EXPECT_NEAR(tip.x, kStartX + c.distance - 5, 1e-9);
            EXPECT_NEAR(v.back().y - tip.y, 10, 1e-9);
        }
        run->world.destroy(b.id());
    }
}

// The whole figure turns about its start toward its target, counter-clockwise
// by z: aimed up (z = 90), the tip stands 295 px above the start.
TEST_F(LightningBolt, ItTurnsAboutItsStartTowardItsTarget) {
    const eff_lightning_bolt& b = bolt(300, 50, 90);
    const auto tip = b.turn().apply(b.end_x - 5, b.end_y);
    EXPECT_NEAR(tip[0], kStartX, 1e-9);
    EXPECT_NEAR(tip[1], kStartY - 295, 1e-9);
    run->frame();
    for (const eng::DrawCmd& s : strips()) EXPECT_EQ(s.state.transform, b.turn());
}

// It thins by 2 and fades by 0.1 a game tick from 2: one 35 px thick goes
// in its 18th tick by its thickness, one 44.5 px thick in its 20th by its
// opacity.
TEST_F(LightningBolt, ItGoesByItsThicknessOrItsOpacityWhicheverRunsOutFirst) {
    struct Case {
        Real heights;
        int last_tick;
    };
    for (const Case c : {Case{35, 18}, Case{44.5, 20}}) {
        SCOPED_TRACE(c.heights);
        eff_lightning_bolt& b = bolt(300, 50);
        b.heights = c.heights;
        const eng::InstId id = b.id();
        for (int tick = 1; tick < c.last_tick; ++tick) {
            run->frame();
            ASSERT_TRUE(run->world.exists(id)) << tick;
        }
        run->frame();
        EXPECT_FALSE(run->world.exists(id));
    }
}

// While the game stands still the bolt keeps its shape, size and opacity,
// and still flickers: its strips' opacity is drawn anew every frame.
TEST_F(LightningBolt, AtGameSpeedZeroItKeepsItsShapeButStillFlickers) {
    eff_lightning_bolt& b = bolt(300, 50);
    run->frame();
    re_set_game_speed(0);
    run->frame();
    const Real heights = b.heights, alpha = b.image_alpha;
    const std::vector<eng::Vertex> shape = strips()[0].vertices;
    std::set<Real> opacities;
    for (int n = 0; n < 10; ++n) {
        run->frame();
        const std::vector<eng::Vertex> now = strips()[0].vertices;
        ASSERT_EQ(now.size(), shape.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].x, shape[i].x);
            EXPECT_EQ(now[i].y, shape[i].y);
        }
        opacities.insert(now[0].alpha);
        EXPECT_GE(now[0].alpha, 0.2);
        EXPECT_LT(now[0].alpha, alpha + 0.2);
    }
    EXPECT_EQ(b.heights, heights);
    EXPECT_EQ(b.image_alpha, alpha);
    EXPECT_GT(opacities.size(), 5u);
}

}  // namespace
}  // namespace vm
