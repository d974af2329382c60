#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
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

    sys_hud_hpbar* hit(eng::Real hp, eng::Real time = 120) {
        return re_hud_gage(monster->id(), monster->g_id, 0, time, hp, 100, monster->x, monster->y,
                           0, 20, 64, 1, -100, monster->id());
    }

    sys_entity* monster = nullptr;
};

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
    EXPECT_EQ(bar->output_val_p, 65.5);
    // Down to the fill at half a pixel a tick, and no further.
    frames(75);
    EXPECT_EQ(bar->output_val_p, 28);
    frames(5);
    EXPECT_EQ(bar->output_val_p, 28);
}

TEST_F(HudBars, ABarThatRisesShowsNoLag) {
    sys_hud_hpbar* bar = hit(50);
    frames(10);
    hit(80);
    EXPECT_EQ(bar->output_val, 56);
    EXPECT_LE(bar->output_val_p, bar->output_val);
    frames(1);
    EXPECT_LE(bar->output_val_p, bar->output_val);
}

TEST_F(HudBars, ABarFadesInTenTicksAfterItsVisibleTimeAndAHitInBetweenKeepsIt) {
    sys_hud_hpbar* bar = hit(90);
    const eng::InstId first_bar = bar->id();
    frames(100);
    hit(80);  // 120 ticks from here
    frames(120);
    EXPECT_EQ(bar->image_alpha, 1);
    frames(1);
    EXPECT_NEAR(bar->image_alpha, 0.9, 1e-9);
    frames(9);
    EXPECT_EQ(count<sys_hud_hpbar>(), 1);
    frames(1);
    EXPECT_EQ(count<sys_hud_hpbar>(), 0);
    // The next hit makes a new bar.
    EXPECT_NE(hit(70)->id(), first_bar);
}

TEST_F(HudBars, ABarGoesInTheFrameItsActorIsRemoved) {
    hit(30, 300);
    frames(1);
    monster->instance_destroy();
    frames(1);
    EXPECT_EQ(count<sys_hud_hpbar>(), 0);
    EXPECT_TRUE(sprites("i_info_mobhp_spr").empty());
}

}  // namespace
}  // namespace vm
