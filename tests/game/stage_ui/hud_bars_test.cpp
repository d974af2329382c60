/*
 * Drives the health bars and the "GO!!" arrow tick by tick and compares their fields and drawn
 * sprites with worked-out values. A bar is made or refreshed through re_hud_gage: a hit on an
 * actor that already has a bar updates that bar, restarts its visible time and leaves a lagging
 * strip that drains towards the new fill. The last id passed decides what the bar follows, the
 * monster for an overhead bar and the camera for a boss bar. The arrow keeps its own time and
 * phase, and these stand still while the controls are hidden.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/stage/camera.h"
#include "game/stage_ui/hud_arrow_guide.h"
#include "game/stage_ui/hud_hpbar.h"
#include "tests/game/stage_ui/hud_feedback.h"

namespace vm {
namespace {

// A monster standing still (the game clock stopped) whose overhead bar, 64
// wide (a fill of 70), the test updates as hits would.
class HudBars : public test::HudFeedback {
  protected:
    void SetUp() override {
        test::HudFeedback::SetUp();
        re_set_game_speed(0);
        monster = run().world.get<sys_entity>(re_entity_create(500, 300, 1002, 1, 0, -1));
    }

    // `hp` is out of 100, so the fill is 70 * hp / 100: 56 at 80 and 28 at 40. The 20 is the bar's
    // offset below the actor's point and 64 its width.
    sys_hud_hpbar* hit(eng::Real hp, eng::Real time = 120) {
        return re_hud_gage(monster->id(), monster->g_id, 0, time, hp, 100, monster->x, monster->y,
                           0, 20, 64, 1, -100, monster->id());
    }

    // Owned by the world; made anew in SetUp for a test.
    sys_entity* monster = nullptr;
};

// A further hit restarts the splash but not the lag, which goes on draining from the width before
// the first drop.
TEST_F(HudBars, ThreeQuickDropsSplashUntilFiveTicksAfterTheLastAndTheLagDrainsFromTheFirst) {
    sys_hud_hpbar* bar = hit(100);
    frames(10);
    EXPECT_EQ(bar->hp_splash, 0);
    EXPECT_EQ(bar->output_val, 70);
    hit(80);
    EXPECT_EQ(bar->output_val_p, 70);
    EXPECT_EQ(bar->hp_splash, 1);
    frames(2);
    hit(60);
    frames(2);
    hit(40);
    // The lag kept the width from before the first drop, less 4 ticks' drain.
    EXPECT_EQ(bar->output_val_p, 68);
    EXPECT_EQ(bar->output_val, 28);
    frames(4);
    EXPECT_EQ(bar->hp_splash, 1);
    frames(1);
    EXPECT_EQ(bar->hp_splash, 0);
    EXPECT_EQ(bar->val_image_blend, eng::kWhite);
    // Nine ticks after the first drop: 70 - 9 * 0.5. From here (65.5 - 28) / 0.5 = 75 ticks bring
    // it exactly to the fill.
    EXPECT_EQ(bar->output_val_p, 65.5);
    // Down to the fill at half a pixel a tick, and no further.
    frames(75);
    EXPECT_EQ(bar->output_val_p, 28);
    frames(5);
    EXPECT_EQ(bar->output_val_p, 28);
}

// The fill rises from 35 to 56, so a lag strip has nothing to show and must not stick out past it.
TEST_F(HudBars, ABarThatRisesShowsNoLag) {
    sys_hud_hpbar* bar = hit(50);
    frames(10);
    hit(80);
    EXPECT_EQ(bar->output_val, 56);
    EXPECT_LE(bar->output_val_p, bar->output_val);
    frames(1);
    EXPECT_LE(bar->output_val_p, bar->output_val);
}

// The second hit comes at frame 100; without its fresh 120 ticks the bar would start fading at
// frame 121.
TEST_F(HudBars, ABarFadesInTenTicksAfterItsVisibleTimeAndAHitInBetweenKeepsIt) {
    sys_hud_hpbar* bar = hit(90);
    // The id is kept because the bar is gone by the time it is compared.
    const eng::InstId first_bar = bar->id();
    frames(100);
    hit(80);  // 120 ticks from here
    frames(120);
    EXPECT_EQ(bar->image_alpha, 1);
    frames(1);
    EXPECT_NEAR(bar->image_alpha, 0.9, 1e-9);
    // Ten fading ticks of 0.1 have now run, yet the bar still exists; it is removed on the tick
    // after.
    frames(9);
    EXPECT_EQ(count<sys_hud_hpbar>(), 1);
    frames(1);
    EXPECT_EQ(count<sys_hud_hpbar>(), 0);
    // The next hit makes a new bar.
    EXPECT_NE(hit(70)->id(), first_bar);
}

TEST_F(HudBars, ABarGoesInTheFrameItsActorIsRemoved) {
    // A time of 300 rules out that the bar ends by itself within the two frames run.
    hit(30, 300);
    frames(1);
    monster->instance_destroy();
    frames(1);
    EXPECT_EQ(count<sys_hud_hpbar>(), 0);
    EXPECT_TRUE(sprites("i_info_mobhp_spr").empty());
}

TEST_F(HudBars, AnOverheadBarDrawsItsBackLagAndSplashingFillUnderItsActor) {
    hit(100);
    frames(10);
    hit(50);
    frames(2);
    const auto drawn = sprites("i_info_mobhp_spr");
    ASSERT_EQ(drawn.size(), 2u);
    const eng::View& v = run().rooms.view();
    // Map position to screen position: the view's corner is taken off and the rest scaled, then
    // the bar's offset of 20 is added unscaled.
    const eng::Real bx = (monster->x - v.x) * g2().x_view_scale_ratio;
    const eng::Real by = (monster->y - v.y) * g2().y_view_scale_ratio + 20;
    // The back, one pixel of art stretched over the width.
    EXPECT_EQ(drawn[0].frame, 0);
    EXPECT_DOUBLE_EQ(drawn[0].x, bx - 32);
    EXPECT_DOUBLE_EQ(drawn[0].y, by);
    EXPECT_EQ(drawn[0].xscale, 64);
    EXPECT_EQ(drawn[0].colour, 6710886u);
    // The fill, 3 px past each end when full, in its splash frame.
    EXPECT_EQ(drawn[1].frame, 1);
    EXPECT_DOUBLE_EQ(drawn[1].x, bx - 35);
    // Half of 70 at 50 health. The lag below is 70 less two ticks' drain, 69, and shares the
    // fill's left end.
    EXPECT_EQ(drawn[1].xscale, 35);
    const auto lag = sprites("i_info_mobhp_p_spr");
    ASSERT_EQ(lag.size(), 1u);
    EXPECT_DOUBLE_EQ(lag[0].x, bx - 35);
    EXPECT_EQ(lag[0].xscale, 69);
}

// The view is moved to 700 to show that neither the scroll nor the monster's place enters the
// result: the bar's centre is at port_w - 250, and half of its 350 width is taken off for the left
// end.
TEST_F(HudBars, ABossBarFollowsTheCameraSoItSitsAtItsOffsetsOnTheScreen) {
    run().rooms.view().x = 700;
    const eng::InstId camera = run().world.first<sys_camera>()->id();
    const eng::Real port_w = run().rooms.view().port_w;
    re_hud_gage(monster->id(), monster->g_id, 1, 300, 40, 100, monster->x, monster->y, port_w - 250,
                50, 350, 1.5, -110, camera);
    frames(1);
    const auto drawn = sprites("i_info_mobhp_spr");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn[0].x, port_w - 250 - 175);
    EXPECT_DOUBLE_EQ(drawn[0].y, 50);
    EXPECT_EQ(drawn[0].yscale, 1.5);
}

class HudArrow : public test::HudFeedback {
  protected:
    sys_hud_arrow_guide* arrow() { return first<sys_hud_arrow_guide>(); }
};

// The 300 hidden frames exceed the arrow's whole time of 180, so it would be gone by then if they
// counted. Once shown it stays for 180 frames, then fades by 0.1 a frame and is removed at the
// eleventh.
TEST_F(HudArrow, TheArrowWaitsUnseenWithItsFullTimeWhileTheControlsAreHidden) {
    g2().interface_view = 1;
    run().world.create<sys_hud_arrow_guide>(0, 0);
    frames(300);
    EXPECT_EQ(arrow()->time, 180);
    EXPECT_EQ(arrow()->phase, 0);
    EXPECT_TRUE(texts("GO!!").empty());
    g2().interface_view = 2;
    frames(180);
    EXPECT_EQ(arrow()->image_alpha, 1);
    frames(1);
    EXPECT_NEAR(arrow()->image_alpha, 0.9, 1e-9);
    frames(10);
    EXPECT_EQ(count<sys_hud_arrow_guide>(), 0);
}

TEST_F(HudArrow, TheArrowBobsAndPulsesAtTheRightEdge) {
    sys_hud_arrow_guide* a = run().world.create<sys_hud_arrow_guide>(0, 0);
    const eng::View& v = run().rooms.view();
    EXPECT_EQ(a->arrow_x, v.port_w - 125);
    EXPECT_EQ(a->arrow_y, v.port_h / 2.0);
    frames(10);
    // Ten frames at 0.2 a frame. At this phase the bob is |cos 0.7| * 25, about 19.1 px, and the
    // pulse 0.5 + 0.5 * cos 1.4, about 0.585, so the glow's alpha is near 0.29. The absolute value
    // keeps the bob to one side of arrow_x.
    const eng::Real p = 2;
    EXPECT_NEAR(a->phase, p, 1e-9);
    const eng::Real bob = std::abs(std::cos(0.35 * p)) * 25;
    const eng::Real pulse = 0.5 + 0.5 * std::cos(0.7 * p);
    const auto glow = sprites("eff_gold_light_spr");
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_NEAR(glow[0].x, a->arrow_x - 50 + bob, 1e-9);
    EXPECT_NEAR(glow[0].alpha, 0.5 * pulse, 1e-9);
    EXPECT_EQ(glow[0].colour, eng::kBlack);
    const auto pointer = sprites("s_ingame_guide_arrow");
    ASSERT_EQ(pointer.size(), 1u);
    EXPECT_NEAR(pointer[0].x, a->arrow_x + bob, 1e-9);
    EXPECT_EQ(pointer[0].y, a->arrow_y - 25);
    EXPECT_EQ(pointer[0].xscale, 1.3);
    EXPECT_EQ(pointer[0].yscale, -1.3);
    EXPECT_EQ(pointer[0].angle, 90);
    const auto go = texts("GO!!");
    // Drawn twice like the title card's lines: a dark copy 2 px lower, then the text itself over
    // it.
    ASSERT_EQ(go.size(), 2u);
    EXPECT_EQ(go[0].y, a->arrow_y + 27);
    EXPECT_EQ(go[0].state.colour, 3355443u);
    EXPECT_EQ(go[1].y, a->arrow_y + 25);
    EXPECT_NEAR(go[1].x, a->arrow_x - 40 + bob, 1e-9);
    EXPECT_EQ(go[1].xscale, 1.8);
}

}  // namespace
}  // namespace vm
