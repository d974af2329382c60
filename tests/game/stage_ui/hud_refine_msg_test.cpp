/*
 * Follows a HUD word such as "Success" or "Fail" from creation to removal and checks what it
 * draws. A test creates the word directly in the world, runs frames and looks the instance up
 * again by id, because it is gone from the world once its last phase ends. Timing is read from the
 * scale, alpha and ending fields, and drawing from the recorded sprite and text commands.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_refine_msg.h"
#include "tests/game/stage_ui/hud_feedback.h"

namespace vm {
namespace {

using HudRefineMsg = test::HudFeedback;

// The text is set after creation, so it is in place before the first tick but not while the
// instance is being created.
sys_hud_refine_msg* word(eng::Runtime& r, const char* text) {
    auto* m = r.world.create<sys_hud_refine_msg>(400, 200);
    m->text_string = text;
    return m;
}

TEST_F(HudRefineMsg, TheWordGrowsInTwelveTicksWaitsSixtyAndStretchesOutFadingInTen) {
    struct Seen {
        int tick;
        bool alive;
        eng::Real xscale, yscale, alpha;
    };
    // It trails its phase by a tick: 0, 1.5 sin 8, ... 1.5 sin 88 at tick 12,
    // when the phase passes 90 and the wait starts.
    const Seen seen[] = {
        {1, true, 0, 0, 1},
        {2, true, 1.5 * eng::dsin(8), 1.5 * eng::dsin(8), 1},
        {12, true, 1.5 * eng::dsin(88), 1.5 * eng::dsin(88), 1},
        {71, true, 1.5 * eng::dsin(88), 1.5 * eng::dsin(88), 1},
        {72, true, 1.5 * eng::dsin(88) + 0.2, 1.5 * eng::dsin(88) - 0.05, 0.9},
        {81, true, 1.5 * eng::dsin(88) + 2, 1.5 * eng::dsin(88) - 0.5, 0},
        {82, false, 0, 0, 0},
    };
    const eng::InstId id = word(run(), "Fail")->id();
    int at = 0;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.tick);
        // The table counts ticks from creation, so only the gap since the last row is run: 59
        // frames between ticks 12 and 71.
        frames(s.tick - at);
        at = s.tick;
        auto* m = run().world.get<sys_hud_refine_msg>(id);
        ASSERT_EQ(m != nullptr, s.alive);
        if (!s.alive) continue;
        EXPECT_NEAR(m->image_xscale, s.xscale, 1e-9);
        EXPECT_NEAR(m->image_yscale, s.yscale, 1e-9);
        EXPECT_NEAR(m->image_alpha, s.alpha, 1e-9);
        // The flag turns on at tick 71, one tick before the scale and alpha first move.
        EXPECT_EQ(m->ending, s.tick >= 71 ? 1 : 0);
    }
}

TEST_F(HudRefineMsg, TwoWordsInQuickSuccessionEachRunTheirOwnTiming) {
    const eng::InstId first = word(run(), "Success")->id();
    frames(5);
    const eng::InstId second = word(run(), "Success")->id();
    // The first word is now 5 + 77 = 82 ticks old and gone; the second is 77 and still stretching,
    // and five more ticks end it too.
    frames(77);
    EXPECT_EQ(run().world.get<sys_hud_refine_msg>(first), nullptr);
    ASSERT_NE(run().world.get<sys_hud_refine_msg>(second), nullptr);
    frames(5);
    EXPECT_EQ(run().world.get<sys_hud_refine_msg>(second), nullptr);
}

TEST_F(HudRefineMsg, TheWordIsDrawnOverItsGlowAndShadowInItsGradientInFrontOfThePopups) {
    sys_hud_refine_msg* m = word(run(), "Success");
    m->text_blend_0 = 3394611;
    m->text_blend_1 = 16764108;
    // Tick 20 lies in the wait, so the scale is steady and the drawn sizes can be compared with
    // the instance's fields.
    frames(20);
    EXPECT_LT(m->depth, -50000001) << "in front of message popups and input blocks";
    const auto glow = sprites("eff_gold_light_spr");
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].x, 400);
    EXPECT_EQ(glow[0].y, 200);
    EXPECT_NEAR(glow[0].xscale, 3 * m->image_xscale, 1e-9);
    EXPECT_NEAR(glow[0].yscale, 0.5 * m->image_yscale, 1e-9);
    EXPECT_EQ(glow[0].colour, 1118481u);
    EXPECT_EQ(glow[0].alpha, 0.5);
    const auto drawn = texts("Success");
    ASSERT_EQ(drawn.size(), 2u);
    // Order matters: the shadow is drawn first and two pixels lower, so the word covers it.
    EXPECT_EQ(drawn[0].y, 202);
    EXPECT_EQ(drawn[0].state.colour, 3355443u);
    EXPECT_EQ(drawn[1].y, 200);
    EXPECT_EQ(drawn[1].corners, (std::array<eng::Colour, 4>{3394611, 3394611, 16764108, 16764108}));
    for (const eng::DrawCmd& d : drawn) {
        EXPECT_EQ(d.state.font, g2().FONT_16);
        EXPECT_EQ(d.state.halign, eng::HAlign::centre);
        EXPECT_EQ(d.state.valign, eng::VAlign::middle);
        EXPECT_NEAR(d.xscale, m->image_xscale, 1e-9);
    }
    // Drawing must put the alignment back, or text drawn later would be centred as well.
    EXPECT_EQ(run().gfx.state().halign, eng::HAlign::left);
    EXPECT_EQ(run().gfx.state().valign, eng::VAlign::top);
}

}  // namespace
}  // namespace vm
