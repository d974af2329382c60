#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/motion_blur.h"
#include "game/effects/sprite_draw.h"
#include "game/effects/trail_rune.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// The real game, booted, in an empty room of its own; draws are called
// straight into the recorder.
class EffectDraw : public ::testing::Test {
  protected:
    static constexpr int kRoom = 951;

    void SetUp() override {
        eng::RoomDef room;
        room.number = kRoom;
        room.name = "effect_draw_room";
        run.rooms.define(std::move(room));
        run.rooms.goto_room(kRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kRoom);
        sprite = run.assets.find_sprite("mask_pc_spr");
        run.recorder.begin_frame();
    }

    std::vector<eng::DrawCmd> sprites() const { return run.recorder.commands(eng::DrawOp::sprite); }
    std::vector<eng::DrawCmd> uniforms() const {
        return run.recorder.commands(eng::DrawOp::uniform);
    }

    test::GameRun game;
    eng::Runtime& run = game.boot();
    int sprite = -1;
};

TEST_F(EffectDraw, MotionBlurCopiesStandAlongTheTrailAndNoneInPlace) {
    struct Copy {
        eng::Real dx, angle, alpha;
    };
    struct Case {
        const char* name;
        eng::Real length, spin, alpha;
        std::vector<Copy> want;
    };
    const auto turned = [](eng::Real spin, int n) {
        std::vector<Copy> out;
        for (int i = n; i > 0; --i) out.push_back({0, spin * i / n, 2.0 / n});
        return out;
    };
    const Case cases[] = {
        {"ten px of way",
         10,
         0,
         1,
         {{-10, 0, 0.4}, {-8, 0, 0.4}, {-6, 0, 0.4}, {-4, 0, 0.4}, {-2, 0, 0.4}}},
        {"a turn of -60", 0, -60, 1, turned(-60, 15)},
        {"a turn of +60", 0, 60, 1, turned(60, 15)},
        {"two px: one copy at twice the opacity", 2, 0, 0.3, {{-2, 0, 0.6}}},
        {"a fractional count ends at its remainder",
         5,
         0,
         0.5,
         {{-5, 0, 0.4}, {-3, 0, 0.4}, {-1, 0, 0.4}}},
        {"neither: drawn once, plainly", 0, 0, 0.7, {{0, 0, 0.7}}},
    };
    for (const Case& c : cases) {
        run.recorder.begin_frame();
        // The trail points back to the left.
        re_effect_draw_motionblur(run.gfx, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, c.alpha,
                                  c.length, 180, c.spin);
        const auto got = sprites();
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, 100 + c.want[i].dx, 1e-9) << c.name << " copy " << i;
            EXPECT_NEAR(got[i].y, 50, 1e-9) << c.name;
            EXPECT_NEAR(got[i].angle, c.want[i].angle, 1e-9) << c.name << " copy " << i;
            EXPECT_NEAR(got[i].alpha, c.want[i].alpha, 1e-9) << c.name << " copy " << i;
        }
    }
}

TEST_F(EffectDraw, TheRefineGlowSwingsWithThePhaseInItsLevelsTintAsFractions) {
    struct Case {
        const char* name;
        int level;
        eng::Real phase;
        eng::Real glow;  // 0: no glow drawn
        std::vector<float> tint;
        eng::Real offset;
    };
    const Case cases[] = {
        {"level 9 at 270", 9, 270, 0.5, {150 / 255.0f, 0, 1, 1}, 3},
        {"level 9 at 90", 9, 90, 0, {}, 0},
        {"level 3 at 270", 3, 270, 0.25, {0, 96 / 255.0f, 1, 1}, 1},
        {"level 3 at 0", 3, 0, 0, {}, 0},
        {"level 1 at 0", 1, 0, 0.1, {1, 1, 1, 1}, 1},
        {"level 0", 0, 270, 0, {}, 0},
        {"outside the table", 10, 270, 0, {}, 0},
    };
    eng::Instance& caller = *run.world.first<global2>();
    for (const Case& c : cases) {
        run.recorder.begin_frame();
        re_draw_grade_sprite(run.gfx, caller, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, 0.9, -1, -1,
                             c.level, 0, c.phase);
        const auto got = sprites();
        if (c.glow == 0) {
            ASSERT_EQ(got.size(), 1u) << c.name;
            EXPECT_EQ(got[0].alpha, 0.9) << c.name;
            EXPECT_TRUE(uniforms().empty()) << c.name;
            continue;
        }
        // An outline of four, the sprite, one more copy in place.
        ASSERT_EQ(got.size(), 6u) << c.name;
        const eng::Real o = c.offset;
        const eng::Real want[5][2] = {
            {100 + o, 50}, {100 - o, 50}, {100, 50 + o}, {100, 50 - o}, {100, 50}};
        for (int i : {0, 1, 2, 3, 5}) {
            const eng::DrawCmd& d = got[static_cast<std::size_t>(i)];
            EXPECT_NEAR(d.alpha, c.glow, 1e-12) << c.name << " copy " << i;
            EXPECT_EQ(d.state.blend, eng::BlendMode::add) << c.name;
            EXPECT_EQ(d.state.shader, g2().shader_color) << c.name;
            EXPECT_EQ(d.x, want[i == 5 ? 4 : i][0]) << c.name << " copy " << i;
            EXPECT_EQ(d.y, want[i == 5 ? 4 : i][1]) << c.name << " copy " << i;
        }
        EXPECT_EQ(got[4].alpha, 0.9) << c.name;
        EXPECT_EQ(got[4].state.blend, eng::BlendMode::normal) << c.name;
        EXPECT_NE(got[4].state.shader, g2().shader_color) << c.name;
        for (const eng::DrawCmd& u : uniforms()) EXPECT_EQ(u.values, c.tint) << c.name;
        EXPECT_EQ(run.gfx.state().shader, g2().shader_bypass);
        EXPECT_EQ(run.gfx.state().blend, eng::BlendMode::normal);
    }
}

TEST_F(EffectDraw, AurasAndSparklesBurstIntoTheCallersOwnSystem) {
    eng::Particles& p = run.particles;
    eng::Instance& caller = *run.world.first<global2>();
    struct Case {
        const char* name;
        int level, element;
        int at_least, at_most;  // particles after 400 draws
    };
    const Case cases[] = {
        {"no element, no sparkle", 0, 0, 0, 0},
        {"fire: one in 18", 0, 1, 8, 40},
        {"level 3 sparkles one in 8", 3, 0, 25, 80},
        {"outside the table", 12, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const int system = p.system_create();
        p.system_automatic_update(system, false);
        p.system_automatic_draw(system, false);
        const int emitter = p.emitter_create(system);
        run.recorder.begin_frame();
        for (int i = 0; i < 400; ++i)
            re_draw_grade_sprite(run.gfx, caller, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, 1,
                                 system, emitter, c.level, c.element, 90);
        EXPECT_GE(p.particle_count(system), c.at_least) << c.name;
        EXPECT_LE(p.particle_count(system), c.at_most) << c.name;
        // The script draws the caller's system, which draws nothing by itself.
        const auto drawn = run.recorder.commands(eng::DrawOp::particles);
        if (p.particle_count(system) > 0) {
            ASSERT_FALSE(drawn.empty()) << c.name;
            EXPECT_EQ(drawn.back().index, system) << c.name;
        }
        p.system_destroy(system);
    }
}

TEST_F(EffectDraw, ARuneOrbitsOnceFollowingItsInstanceAndPassesInFrontOnTheNearHalf) {
    eng::Instance& followed = *run.world.first<global2>();
    followed.x = 200;
    followed.y = 300;
    auto* rune = run.world.create<eff_trail_rune>(200, 290);
    rune->follow_check = followed.id();
    rune->y_offset = -10;
    rune->image_depth = 5;
    rune->effect_speed = 4;
    const eng::InstId id = rune->id();
    int frames = 0;
    eng::Real phase = 0;
    while (run.world.exists(id)) {
        followed.x += 1;
        run.frame();
        ++frames;
        phase += 4 * delta_current;
        if (!run.world.exists(id)) break;
        EXPECT_DOUBLE_EQ(rune->effect_power, phase);
        EXPECT_DOUBLE_EQ(rune->image_alpha, std::fabs(eng::dsin(phase / 2)));
        EXPECT_EQ(rune->depth, phase > 90 && phase < 270 ? 4 : 6) << phase;
        EXPECT_EQ(rune->x, followed.x);
        EXPECT_EQ(rune->y, 290);
    }
    // Gone in the frame whose step carried it past 360, about 90 ticks on.
    EXPECT_GT(phase, 360);
    EXPECT_LE(phase - 4 * delta_current, 360);
    EXPECT_NEAR(frames, 90, 1);
}

}  // namespace
}  // namespace vm
