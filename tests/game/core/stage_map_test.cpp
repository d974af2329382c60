/*
 * Tests the stage map, which keeps one number of flag bits for each character, act and stage, and
 * what clearing a stage does to it. Each case starts from a new Android game, changes stages, and
 * reads back the map, stage_last and, for rewards, the character's slots.
 */
#include <gtest/gtest.h>

#include "game/core/global2.h"
#include "game/core/new_game.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"

namespace vm {
namespace {

class StageMap : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        // Naming the system keeps the starting values from depending on the machine that runs the
        // tests.
        x_game_init_for(eng::OsType::Android);
    }
};

TEST_F(StageMap, KeysReadZeroUntilSetAndFlagsOnlyAddBits) {
    // Character 1, act 12 and stage 4 stand side by side as digits: 10000 + 1200 + 4.
    EXPECT_EQ(stage_key(1, 12, 4), 11204);
    EXPECT_EQ(x_get_stage(2, 3, 5), 0);
    x_flag_stage(2, 3, 5, 4);
    EXPECT_EQ(x_get_stage(2, 3, 5), 4);
    x_flag_stage(2, 3, 5, 1);
    EXPECT_EQ(x_get_stage(2, 3, 5), 5);
    x_set_stage(2, 3, 5, 0);
    EXPECT_EQ(x_get_stage(2, 3, 5), 0);
}

TEST_F(StageMap, ClearingAct2Stage3OnNormalOpensTheNextStage) {
    // The arguments are character, act, stage and difficulty. The opened stage is kept under act +
    // 10 x difficulty, here 2 + 10 = 12, while the clear goes under the plain act as bit 2, 4 or 8
    // for difficulty 0, 1 or 2.
    x_stage_map_clear(1, 2, 3, 1);
    EXPECT_EQ(x_get_stage(1, 12, 4), 1);
    EXPECT_EQ(x_get_stage(1, 2, 3), 4);
    // The act and the opened stage count from 0 here: act 2, stage 4 becomes 1,3.
    EXPECT_EQ(g2().stage_last, "0,1,3");
    // Clearing it again leaves stage_last where the player has moved it.
    g2().stage_last = "0,0,0";
    x_stage_map_clear(1, 2, 3, 1);
    EXPECT_EQ(g2().stage_last, "0,0,0");
}

TEST_F(StageMap, ClearingStage6OpensTheNextAct) {
    x_stage_map_clear(0, 1, 6, 0);
    EXPECT_EQ(x_get_stage(0, 2, 1), 1);
    EXPECT_EQ(x_get_stage(0, 1, 6), 2);
    EXPECT_EQ(g2().stage_last, "0,1,0");
}

TEST_F(StageMap, FinishingTheStoryOnHardOpensNoFurtherDifficulty) {
    g2().stage_last = "0,3,5";
    x_stage_map_clear(2, 4, 6, 2);
    EXPECT_EQ(x_get_stage(2, 25, 1), 1);
    EXPECT_EQ(x_get_stage(2, 4, 6), 8);
    EXPECT_EQ(x_get_stage(2, 0, 0), 4);
    EXPECT_EQ(g2().stage_last, "0,3,5");
    // count is used because x_get_stage gives 0 for a missing key as well.
    EXPECT_EQ(g2().stage_map.count(stage_key(2, 31, 1)), 0u);
}

TEST_F(StageMap, FinishingTheStoryOnEasyOpensNormal) {
    g2().stage_last = "0,3,5";
    x_stage_map_clear(0, 4, 6, 0);
    EXPECT_EQ(x_get_stage(0, 5, 1), 1);
    EXPECT_EQ(x_get_stage(0, 0, 0), 1);
    EXPECT_EQ(x_get_stage(0, 11, 1), 1);
    EXPECT_EQ(g2().stage_last, "0,0,0");
}

TEST_F(StageMap, FreeStatPointsCountOnlyTheCurrentCharactersRewards) {
    // Must come first: it sets sv_char_offset, and the points are worked out for the current
    // character.
    x_set_character(1);
    const int block = g2().sv_char_offset;
    sv_set(block + cb_level, 10);
    sv_set(block + cb_str, 5);
    sv_set(block + cb_vit, 4);
    sv_set(block + cb_dex, 3);
    sv_set(block + cb_int, 3);
    x_flag_stage(1, 1, 1, 2 | 4 | 8 | kStageRewardTaken);
    x_flag_stage(1, 1, 2, kStageRewardTaken);
    x_flag_stage(1, 3, 6, kStageRewardTaken);
    x_flag_stage(1, 0, 0, kStageRewardTaken);  // story key: never counts
    x_flag_stage(0, 1, 3, kStageRewardTaken);  // another character
    x_flag_stage(2, 1, 3, kStageRewardTaken);
    x_calculate_bonus_stat();
    // The three are stages 1-1, 1-2 and 3-6; the clear bits beside the first reward add nothing.
    EXPECT_EQ(sv_get(block + cb_reward_points), 3);
    EXPECT_EQ(sv_get(block + cb_free_points), 8);
}

TEST_F(StageMap, ActTableMapsActAndMapToRooms) {
    ActMap act_map{};
    x_init_act_data(act_map);
    EXPECT_EQ(act_map[0][0], 13);
    EXPECT_EQ(act_map[2][9], 58);
    // Rows and columns count from 0, so this is column 15 of the fourth row.
    EXPECT_EQ(act_map[3][3 * 5], 82);
    EXPECT_EQ(act_map[3][17], 84);
}

}  // namespace
}  // namespace vm
