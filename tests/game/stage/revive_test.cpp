/*
 * Follows a player's death through the price of a revival, the revival itself, the paid offer that
 * leads to it, and the game over banner. The Revive tests run re_pc_revive in an actor room with
 * one floor block, while the ReviveOffer tests enter a story map, where offer() lets the stage
 * controller's timer raise the question. Death is staged by creating an eff_player_die_obj, whose
 * position the revival starts from; the last test leaves it out and expects the place where the
 * player last stood.
 */
#include "game/stage/revive.h"
#include "game/stage/game_over.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/effects/effect_objects.h"
#include "game/stage/stage_controller.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "tests/game/actors/actor_room.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

TEST(RevivePrice, GrowsWithLevelRevivesAndDifficulty) {
    struct Case {
        int level, revives, difficulty, price;
    };
    // The rows fit level * 15 * (3 + revives + difficulty): level 5 with one revive on difficulty
    // 2 costs 5 * 15 * 6 = 450. Without the lower bound the last row would come to 10 * 15 * 0, a
    // free revival.
    const Case cases[] = {
        {10, 0, 0, 450},
        {5, 1, 2, 450},
        {1, 0, 1, 60},
        {80, 9, 2, 16800},
        // Counts below 0 count as 0.
        {10, -1, -2, 450},
    };
    for (const Case& c : cases)
        EXPECT_EQ(re_revive_price(c.level, c.revives, c.difficulty), c.price)
            << c.level << " " << c.revives << " " << c.difficulty;
}

// The actor room with a floor from x 0 to 500, its top at y 400.
class Revive : public test::ActorRoom {
  protected:
    void SetUp() override {
        ActorRoom::SetUp();
        place<block_0>(0, 400, 500, 432);
    }
    sys_entity& revive_at(eng::Real x, eng::Real y) {
        // The marker has to exist before the call, which takes its position and removes it; the
        // new player is then found under g2().player_id.
        run.world.create<eff_player_die_obj>(x, y);
        re_pc_revive();
        auto* pc = run.world.get<sys_entity>(g2().player_id);
        EXPECT_NE(pc, nullptr);
        return *pc;
    }
};

TEST_F(Revive, TheNewPlayerStandsWhereTheOldOneFellProtectedAndThrowingEnemiesBack) {
    g2().stage_score[2][5] = 1;
    g2().interface_view = 0;
    sys_entity& pc = revive_at(200, 400);
    EXPECT_EQ(pc.is_player, 1);
    EXPECT_EQ(pc.t_id, 0);
    EXPECT_EQ(pc.x, 200);
    EXPECT_EQ(pc.y, 400);
    EXPECT_EQ(pc.e_invincible, 180);
    EXPECT_EQ(pc.wspeed, -12);
    EXPECT_EQ(g2().stage_score[2][5], 2);
    EXPECT_EQ(g2().interface_view, 2);
    EXPECT_EQ(count<eff_player_die_obj>(), 0);
    // It carries no damage: the wave is there to push enemies away from the new player, who is its
    // creator.
    auto* wave = run.world.first<sys_deter>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->d_id_creater, pc.id());
    EXPECT_EQ(wave->d_target_damage, 0);
    EXPECT_EQ(wave->d_type_team, kTeamOthers);
    EXPECT_EQ(wave->d_type_priority, 3);
    EXPECT_EQ(wave->d_trans_x_scale, 500);
}

TEST_F(Revive, ARevivalInTheAirDropsToTheFloorAndOneInAWallClimbsOutOfIt) {
    struct Case {
        const char* name;
        eng::Real y;
    };
    // The floor spans y 400 to 432, so 150 starts 250 above it and 420 lies 20 deep inside; both
    // have to end on its top, free of the block.
    for (const Case& c : {Case{"in the air", 150}, Case{"in the floor", 420}}) {
        sys_entity& pc = revive_at(200, c.y);
        EXPECT_NEAR(pc.y, 400, 1) << c.name;
        EXPECT_TRUE(run.collision.place_free(pc, pc.x, pc.y)) << c.name;
        pc.instance_destroy();
    }
}

TEST_F(Revive, WithNoFloorWithinTheRoomsHeightTheRevivedPlayerStaysWhereItWasMade) {
    // x 700 is past the floor's end at 500, so there is nothing to land on and y must stay as it
    // was.
    sys_entity& pc = revive_at(700, 100);
    EXPECT_EQ(pc.y, 100);
    EXPECT_EQ(pc.wspeed, -12);
}

class ReviveOffer : public stage_test::StageTest {
  protected:
    // The after-death decision of a story map, with gold enough for a
    // character of level 10 on easy.
    sys_revive_obj& offer() {
        enter(story_map_room(1, 1, 0));
        global2& g = g2();
        sv_set(g.sv_char_offset + cb_level, 10);
        g.stage_difficulty = 0;
        g.stage_score[2][5] = 0;
        sv_set(sv_gold, 5000);
        run().world.create<eff_player_die_obj>(300, 300);
        // One tick is left on the after-death timer, so the next frame raises the offer without
        // the usual wait.
        stage_controller()->time[kTimerAfterDeath] = 1;
        run().frame();
        auto* o = run().world.first<sys_revive_obj>();
        EXPECT_NE(o, nullptr);
        return *o;
    }
};

TEST_F(ReviveOffer, AsksWithItsPriceAndIgnoresAnyOtherPopupsAnswer) {
    sys_revive_obj& o = offer();
    EXPECT_EQ(o.cost, 450);
    EXPECT_EQ(g2().interface_view, 0);
    bool asked = false;
    run().world.for_each<o_ui_label>([&](o_ui_label& l) {
        asked = asked || l.caption.find("Revival fee: 450Gold") != std::string::npos;
    });
    EXPECT_TRUE(asked);

    auto* other = ui_popup_message(o, "t", "x", 1, "ok", "", "");
    ASSERT_NE(other, nullptr);
    // Button 0 would mean Yes in the offer's own popup. The answer must be dropped because
    // lastpopup names another popup, so the offer stays and no gold is taken.
    other->button = 0;
    o.lastpopup = other->id();
    o.event_user(10);
    EXPECT_TRUE(run().world.exists(o.id()));
    EXPECT_EQ(sv_get(sv_gold), 5000);
}

TEST_F(ReviveOffer, YesPaysSavesAndRevivesNoSavesAndGoesToTheLobby) {
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        offer();
        eng::clear_log();
        answer(button);
        EXPECT_EQ(run().world.count(eng::type_of<sys_revive_obj>()), 0);
        EXPECT_TRUE(saved());
        const bool yes = button == 0;
        EXPECT_EQ(sv_get(sv_gold), yes ? 4550 : 5000);
        EXPECT_EQ(g2().stage_score[2][5], yes ? 1 : 0);
        auto* fade = run().world.first<sys_screen_fade_in>();
        EXPECT_EQ(fade != nullptr && fade->room_move == kRoomLobby, !yes);
        EXPECT_EQ(zui_main()->__enabled, 1);
    }
}

TEST_F(ReviveOffer,
       TheGameOverBannerStopsTheRunsCountingRisesHoldsAndIsGoneAHundredTicksAfterClosing) {
    enter(story_map_room(1, 1, 0));
    g2().record = 1;
    g2().music_id = run().audio.play(1, 0, true);
    auto* banner = run().world.create<sys_gameover_obj>(0, 0);
    const eng::InstId id = banner->id();
    EXPECT_EQ(g2().record, 0);
    EXPECT_TRUE(run().audio.is_paused(g2().music_id));
    run().run(61);
    EXPECT_GT(banner->y_power, 60);
    EXPECT_LT(banner->y_power, 62);
    run().run(120);
    EXPECT_EQ(banner->opening, 0);
    // By now 181 frames have passed and the banner is closing. It has to survive 95 more and be
    // gone after 105, which puts the hundred ticks between the two.
    run().run(95);
    EXPECT_TRUE(run().world.exists(id));
    run().run(10);
    EXPECT_FALSE(run().world.exists(id));
}

TEST_F(ReviveOffer, AfterAFallOutOfTheRoomTheReviveIsWhereThePlayerLastStood) {
    enter(story_map_room(1, 1, 0));
    sys_entity* pc = nullptr;
    for (int n = 0; n < 300 && (pc == nullptr || pc->is_ground != 1); ++n) {
        run().frame();
        pc = run().world.get<sys_entity>(g2().player_id);
    }
    ASSERT_NE(pc, nullptr);
    ASSERT_EQ(pc->is_ground, 1);
    run().frame();
    const eng::Real x = pc->x, y = pc->y;
    // Gone as a fall out of the room takes it: without a corpse marker.
    pc->instance_destroy();
    // The player is gone for a whole frame with no marker left, so the revival has to rely on the
    // position remembered from before.
    run().frame();
    ASSERT_EQ(run().world.count(eng::type_of<eff_player_die_obj>()), 0);
    ASSERT_EQ(run().world.get<sys_entity>(g2().player_id), nullptr);
    re_pc_revive();
    auto* back = run().world.get<sys_entity>(g2().player_id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, x);
    EXPECT_NEAR(back->y, y, 1);
}

}  // namespace
}  // namespace vm
