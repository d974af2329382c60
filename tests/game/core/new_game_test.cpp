/*
 * Checks that starting a new game puts the value store, the global record, the stage map and the
 * item database into a known state whatever they held before. Most tests first spoil the old
 * state, then call x_game_init_for with a platform and read the results. One test builds a whole
 * run for each platform instead and lets x_game_init find the platform itself.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/new_game.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/items/database.h"

namespace vm {
namespace {

class NewGame : public ::testing::Test {
  protected:
    void SetUp() override { global2_create(); }
};

TEST_F(NewGame, StartsWith5000GoldOnAndroidAnd15000OnIos) {
    x_game_init_for(eng::OsType::Android);
    EXPECT_EQ(sv_get(sv_gold), 5000);
    // The second start runs on the state of the first, so 15000 also shows that gold is set and
    // not added to the 5000 already there.
    x_game_init_for(eng::OsType::Ios);
    EXPECT_EQ(sv_get(sv_gold), 15000);
}

TEST(NewGameOnDevice, GoldFollowsTheOsTheRunReports) {
    for (const auto& [os, gold] :
         {std::pair{eng::OsType::Android, 5000}, std::pair{eng::OsType::Ios, 15000}}) {
        eng::RuntimeOptions options;
        // The platform goes into the options before the run is built from them, since x_game_init
        // takes no argument and depends on what the run reports.
        options.os.type = os;
        eng::Runtime run(options);
        global2_create();
        x_game_init();
        EXPECT_EQ(sv_get(sv_gold), gold);
    }
}

TEST_F(NewGame, ZeroesTheWholeValueStoreBeforeWritingItsValues) {
    // 777 is not a value the init writes, so a slot it missed stands out.
    for (int s = 0; s < kValueSlots; ++s) sv_set(s, 777);
    x_game_init_for(eng::OsType::Android);
    for (int s = 0; s < kValueSlots; ++s) {
        // Slots 10 to 51 are three character blocks of 14 slots. The remainder of (s - 10) by 14
        // is the field within a block, so one test covers level and free points of all three
        // characters.
        const bool written =
            s == sv_gold || s == sv_inven_size ||
            (s >= 10 && s < 52 && ((s - 10) % 14 == cb_level || (s - 10) % 14 == cb_free_points));
        if (!written) {
            EXPECT_EQ(sv_get(s), 0) << "slot " << s;
        }
    }
    EXPECT_EQ(sv_get(sv_inven_size), 20);
    EXPECT_EQ(sv_get(sv_char), 0);
    // Character 0 is current, and its block is the first one, at slot 10.
    EXPECT_EQ(g2().sv_char_offset, 10);
}

TEST_F(NewGame, EveryCharacterBlockReadsOwned0Level1Exp0FreePoints2) {
    x_game_init_for(eng::OsType::Android);
    for (int c = 0; c < 3; ++c) {
        const int block = sv_char_block(c);
        EXPECT_EQ(sv_get(block + cb_owned), 0);
        EXPECT_EQ(sv_get(block + cb_level), 1);
        EXPECT_EQ(sv_get(block + cb_exp), 0);
        EXPECT_EQ(sv_get(block + cb_free_points), 2);
        EXPECT_EQ(sv_get(block + cb_reward_points), 0);
    }
}

TEST_F(NewGame, ResetsRunStateIdsAndLobbyState) {
    auto& g = g2();
    g.player_id = 100005;
    g.sys_effect_id = 100006;
    g.stage_act = 3;
    g.stage_last = "0,2,4";
    g.shop_notice = 2;
    g.consume_limit = {4, 5};
    g.equip_spr_w = {{{1, 2}, {3, 4}}};
    // This is a plain global outside the record, so a fresh record alone would not put it back to
    // 1.
    delta_current = 0.4;
    x_game_init_for(eng::OsType::Android);
    EXPECT_EQ(g.player_id, eng::kNoone);
    EXPECT_EQ(g.interface_id, eng::kNoone);
    EXPECT_EQ(g.camera_id, eng::kNoone);
    EXPECT_EQ(g.camera_id_orig, eng::kNoone);
    EXPECT_EQ(g.sys_interface_id, eng::kNoone);
    EXPECT_EQ(g.sys_effect_id, eng::kNoone);
    EXPECT_EQ(g.stage_act, 1);
    EXPECT_EQ(g.stage_step, 1);
    EXPECT_EQ(g.stage_lv, 1);
    EXPECT_EQ(g.need_review, 1);
    EXPECT_EQ(g.interface_view, 2);
    EXPECT_EQ(g.stage_last, "0,0,0");
    EXPECT_EQ(g.shop_notice, 0);
    EXPECT_EQ(g.consume_limit, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(g.equip_spr_w[0][1], 297);
    EXPECT_EQ(g.equip_spr_w[1][1], 686);
    EXPECT_EQ(g.equip_spr_w[0][0], -1);
    EXPECT_EQ(delta_current, 1);
    EXPECT_EQ(delta_hud_current, 1);
    for (const auto& slots : g.skill_table) {
        EXPECT_EQ(slots, (std::array<int, 6>{-1, -1, -1, -2, -2, -2}));
    }
}

TEST_F(NewGame, StageMapHoldsExactlyTheThreeOpeningKeys) {
    // An entry beyond the opening ones shows that the map is emptied first and not merely added
    // to.
    x_flag_stage(1, 2, 3, 8);
    x_game_init_for(eng::OsType::Android);
    const std::map<int, int> expected = {{101, 1}, {10101, 1}, {20101, 1}};
    EXPECT_EQ(g2().stage_map, expected);
}

TEST_F(NewGame, RecreatesTheItemDatabase) {
    // A filled database cannot have -1 items, so a positive count afterwards has to come from the
    // init.
    database().itemcount = -1;
    x_game_init_for(false);
    EXPECT_GT(database().itemcount, 0);
    EXPECT_GE(database().item_row(10000), 0);
}

}  // namespace
}  // namespace vm
