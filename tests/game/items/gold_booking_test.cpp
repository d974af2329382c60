/*
 * Books gold through re_get_coin and checks the three places it reaches: the saved total, the
 * stage score and the counter on the HUD. The score changes only while g2().record is set, and the
 * counter appears only while the HUD is shown.
 */
#include "game/items/gold_booking.h"

#include <gtest/gtest.h>

#include "game/stage_ui/hud_num_coin.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

using GoldBooking = test::ActorRoom;

TEST_F(GoldBooking, GoldStopsAtTheCapAndTheRunCountsEachBookingWhileRecorded) {
    struct Case {
        int gold, amount, record;
        int after;
        eng::Real pickups, picked;
    };
    const Case cases[] = {
        {999989, 25, 1, 999999, 1, 25},  // 10 below the cap plus a coin of 25
        {999999, 1, 1, 999999, 1, 1},
        {100, 50, 0, 150, 0, 0},
    };
    for (const Case& c : cases) {
        // Entry 0 counts the pickups and entry 1 adds up their amounts. The full 25 is scored even
        // when the cap lets only 10 of it into the total.
        g2().stage_score[4] = {};
        g2().record = c.record;
        sv_set(sv_gold, c.gold);
        re_get_coin(nullptr, c.amount);
        EXPECT_EQ(sv_get(sv_gold), c.after) << c.gold;
        EXPECT_EQ(g2().stage_score[4][0], c.pickups) << c.gold;
        EXPECT_EQ(g2().stage_score[4][1], c.picked) << c.gold;
    }
}

TEST_F(GoldBooking, TheCounterShowsTheTotalSoFarAndCountsOnOnlyWhileTheHudIsShown) {
    sv_set(sv_gold, 0);
    g2().interface_view = 0;
    re_get_coin(nullptr, 150);
    EXPECT_EQ(sv_get(sv_gold), 150);
    EXPECT_EQ(count<sys_hud_num_coin>(), 0) << "no counter while the HUD is hidden";

    g2().interface_view = 2;
    sys_entity& corpse = actor_at(1002, 300, 200);
    re_get_coin(&corpse, 150);
    auto* counter = run.world.first<sys_hud_num_coin>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->x, 300);
    EXPECT_EQ(counter->past_gold, 0);
    EXPECT_EQ(counter->current_gold, 150);

    // Moves the counter away from its fresh look, so the checks below show that a second booking
    // reuses it and restarts its display.
    counter->image_xscale = 1;
    counter->image_alpha = 0.5;
    counter->close_check = 2;
    re_get_coin(&corpse, 20);
    EXPECT_EQ(count<sys_hud_num_coin>(), 1);
    EXPECT_EQ(counter->past_gold, 150);
    EXPECT_EQ(counter->current_gold, 170);
    EXPECT_EQ(counter->image_xscale, 1.5) << "bumped";
    EXPECT_EQ(counter->image_alpha, 2);
    EXPECT_EQ(counter->close_check, 0);
}

}  // namespace
}  // namespace vm
