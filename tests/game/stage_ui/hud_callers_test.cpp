/*
 * Sends damage, fury and experience through the game's own calls and checks that they arrive in
 * the fields of the stage interface. SetUp makes a player actor and a monster and aims the HUD at
 * the player. Each test then lands a box or grants experience and reads the gauges.
 */
#include <gtest/gtest.h>

#include "game/core/global2.h"
#include "game/items/progression.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/actors/combat_fixture.h"

namespace vm {
namespace {

// The HUD as the game's own callers drive it: hits, fury and experience
// reach the refreshes of the stage interface.
class HudCallers : public test::Combat {
  protected:
    void SetUp() override {
        test::Combat::SetUp();
        g2().interface_view = 2;
        pc = &actor(300, 0, 0, 1);
        monster = &actor(320, 1);
        for (sys_entity* e : {pc, monster}) {
            e->is_ground = 1;
            e->e_status_3[7] = 1;
        }
        pc->e_status_1[4] = 100;
        pc->e_status_1[5] = 0;
        g2().player_id = g2().interface_id = pc->id();
        re_hud_set_target(pc->id());
        hud = stage_interface();
    }

    sys_entity* pc = nullptr;
    sys_entity* monster = nullptr;
    sys_interface* hud = nullptr;
};

TEST_F(HudCallers, AHitOnThePlayerLowersItsGaugeAndFlashesIt) {
    ASSERT_EQ(hud->hp, 150);
    // Cleared first, so that the 5 read after the hit cannot be left over from SetUp.
    hud->alarm[10] = -1;
    tick(box(*monster, [](sys_deter& d) {
        d.d_target_max = 1;
        d.d_target_damage = 2500;
    }));
    ASSERT_LT(hp(*pc), 10000);
    // Full HP is 150 wide, so 7500 of 10000 would give 112.5, while hp_p still holds the width
    // from before the hit.
    EXPECT_DOUBLE_EQ(hud->hp, hp(*pc) / 10000 * 150);
    EXPECT_EQ(hud->hp_p, 150);
    EXPECT_EQ(hud->alarm[10], 5);
}

TEST_F(HudCallers, FuryTakenByTheHudActorsHitRaisesTheFuryGauge) {
    monster->e_status_1[5] = 30;
    tick(box(*pc, [](sys_deter& d) { d.d_target_max = 1; }));
    ASSERT_GT(pc->e_status_1[5], 0);
    // Fury out of 100 becomes a gauge out of 60, cut to a whole number: 7 gives 4.2, so 4.
    EXPECT_EQ(hud->fever, static_cast<int>(pc->e_status_1[5] / 100 * 60));
}

TEST_F(HudCallers, ExperienceBelowTheNeedFillsTheBarAndALevelUpRetargetsTheHud) {
    re_stat_get_exp(pc->id(), 100);
    EXPECT_GT(hud->exp_, 0);
    re_stat_get_exp(pc->id(), 100000);
    EXPECT_EQ(hud->target_id, pc->id());
    EXPECT_EQ(hud->hp, 150);
    EXPECT_EQ(hud->exp_, 0);  // a fresh level starts empty
}

}  // namespace
}  // namespace vm
