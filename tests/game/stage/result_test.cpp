/*
 * Checks the end-of-stage result from its score arithmetic to the room it leads to. The first
 * three tests call the scoring, counting and odds functions directly; the others enter a room and
 * let open() create the screen, and some then step frames until score_phase reaches the part under
 * test. The screen takes its score from g2().stage_score as it is created, so stats() has to run
 * before open(). Clicks go straight to the screen's event, and their effects show in the buttons,
 * the inventory, the gold, the log and the pending room fade.
 */
#include "game/stage/result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_get_item.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;

class Result : public StageTest {
  protected:
    // Bonus points, best combo, kills, hits taken, revives, hits on the npc.
    static void stats(eng::Real b, eng::Real c, eng::Real k, eng::Real h, eng::Real r,
                      eng::Real d = 0) {
        auto& s = g2().stage_score;
        s[1][3] = b;
        s[2][2] = c;
        s[3][0] = k;
        s[2][3] = h;
        s[2][5] = r;
        s[5][0] = d;
    }
    // In the room entered last.
    sys_result_obj& open() {
        re_sys_result_call(1, 1);
        auto* result = run().world.first<sys_result_obj>();
        EXPECT_NE(result, nullptr);
        return *result;
    }
    // Frames until the screen reaches the phase; the count of them.
    int until_phase(const sys_result_obj& r, int phase, int limit = 2000) {
        // Gives 0 when the phase is already reached. The limit keeps a phase that never comes from
        // hanging the run; the expectation after the loop then fails.
        int n = 0;
        while (r.score_phase != phase && n < limit) {
            run().frame();
            ++n;
        }
        EXPECT_EQ(r.score_phase, phase);
        return n;
    }
    void click(sys_result_obj& r, eng::InstId button) {
        r.lastbutton = button;
        r.event_user(0);
    }
    o_zui_button& button(eng::InstId id) { return *run().world.get<o_zui_button>(id); }
    int fade_target() {
        auto* fade = run().world.first<sys_screen_fade_in>();
        return fade != nullptr ? fade->room_move : -1;
    }
};

TEST_F(Result, BattleScoresOfStoryAndModeRunsNeverGoBelowZero) {
    run();
    // In the story score a combo of 5 adds 50 and 4 kills add 100, and 20 and 4 come off for hits:
    // 226. The mode score weighs the same run at 250 and 300, less 20, which gives 630, and the
    // argument 0 takes off another 100.
    stats(100, 5, 4, 10, 1, 2);
    EXPECT_EQ(result_story_score(), 100 + 50 + 100 - (20 + 4));
    EXPECT_EQ(x_calculate_score_mode(1), 100 + 250 + 300 - 20);
    EXPECT_EQ(x_calculate_score_mode(0), 100 + 250 + 300 - 20 - 100);
    // One kill against 100 hits: 25 - 200 for the story and 75 - 200 for the modes fall below zero
    // even before other deductions, so the floor of 0 has to apply.
    stats(0, 0, 1, 100, 3, 9);
    EXPECT_EQ(result_story_score(), 0);
    EXPECT_EQ(x_calculate_score_mode(1), 0);
    EXPECT_EQ(x_calculate_score_mode(0), 0);
}

TEST_F(Result, CountStepsShrinkWithTheGapAndLandExactlyOnTheTarget) {
    struct Case {
        eng::Real gap, step;
    };
    // The rows sit on both sides of the limits: a gap of 1000 steps by 89, one of 1001 by 789. A
    // limit itself belongs to the smaller step, and no step here is larger than its gap, which
    // keeps the count from overshooting.
    const Case cases[] = {
        {1000001, 456789}, {1000000, 56789}, {100001, 56789}, {100000, 6789}, {10001, 6789},
        {10000, 789},      {1001, 789},      {1000, 89},      {101, 89},      {100, 9},
        {11, 9},           {10, 1},          {1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(result_count_step(c.gap), c.step) << c.gap;
    // From 0 to 99 the count takes ten steps of 9 up to 90 and then nine of 1. An overshoot would
    // also end the loop, so the equality is what catches it.
    for (const eng::Real target : {1.0, 99.0, 1234567.0, 1000000.0}) {
        eng::Real shown = 0;
        while (shown < target) shown += result_count_step(target - shown);
        EXPECT_EQ(shown, target);
    }
}

TEST_F(Result, CardOddsFollowTheRunAndTheCharactersLevel) {
    struct Case {
        RewardRun run;
        int level;
        eng::Real gold, item;
    };
    // Gold and item add up to 100 in each row. The tutorial gives gold even at level 50, and the
    // story odds move towards items until level 16, after which 80 still gives 5 to 95.
    const Case cases[] = {
        {RewardRun::tutorial, 50, 100, 0}, {RewardRun::other, 1, 60, 40},
        {RewardRun::story, 1, 40, 60},     {RewardRun::story, 3, 40, 60},
        {RewardRun::story, 4, 35, 65},     {RewardRun::story, 7, 30, 70},
        {RewardRun::story, 9, 25, 75},     {RewardRun::story, 11, 20, 80},
        {RewardRun::story, 13, 15, 85},    {RewardRun::story, 15, 10, 90},
        {RewardRun::story, 16, 5, 95},     {RewardRun::story, 80, 5, 95},
    };
    for (const Case& c : cases) {
        const RewardOdds o = result_reward_odds(c.run, c.level);
        EXPECT_EQ(o.gold, c.gold) << c.level;
        EXPECT_EQ(o.item, c.item) << c.level;
    }
}

TEST_F(Result, AStoryResultCountsUpOffersTheCardsAndAPickGreysTheOthersAndSaves) {
    enter(story_map_room(1, 1, 2));
    ASSERT_TRUE(run().world.exists_type(eng::type_of<sys_wave_maneger>()));
    stats(226, 0, 0, 0, 0);
    g2().stage_score[0][0] = 3;
    sys_result_obj& r = open();
    EXPECT_EQ(r.battle_score, 226);
    EXPECT_GT(r.get_exp, 0);
    EXPECT_EQ(g2().interface_view, 0);
    until_phase(r, 3);
    EXPECT_EQ(r.battle_score_out, r.battle_score);
    EXPECT_EQ(r.get_exp_out, r.get_exp);
    EXPECT_NE(r.result_message.find(loc().LANG_SYS_RESULT[3]), std::string::npos);
    run().frame();
    for (const eng::InstId card : r.button_reward) EXPECT_EQ(button(card).__visible, 1);
    EXPECT_EQ(button(r.button_close).__visible, 0);

    eng::clear_log();
    click(r, r.button_reward[1]);
    for (int i = 0; i < 3; ++i) {
        const o_zui_button& card = button(r.button_reward[static_cast<std::size_t>(i)]);
        EXPECT_EQ(card.__enabled, 0) << i;
        EXPECT_EQ(card.image_index, i == 1 ? 1 : 0) << i;
        EXPECT_EQ(card.image_blend, i == 1 ? eng::kWhite : 6710886) << i;
    }
    auto* label = run().world.first<sys_hud_get_item>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, button(r.button_reward[1]).__x);
    EXPECT_FALSE(label->item_string.empty());
    EXPECT_TRUE(saved());
    EXPECT_EQ(r.item_check, 0);

    until_phase(r, 4);
    run().frame();
    for (const eng::InstId card : r.button_reward) EXPECT_EQ(button(card).__visible, 0);
    EXPECT_EQ(button(r.button_close).__visible, 1);
    EXPECT_EQ(button(r.button_replay).__visible, 1);
    // With the frame above, 896 frames pass without a fade; it then has to come within ten more,
    // so the screen leaves by itself about 900 frames after the cards go.
    run().run(895);
    EXPECT_EQ(fade_target(), -1);
    for (int n = 0; n < 10 && fade_target() == -1; ++n) run().frame();
    EXPECT_EQ(fade_target(), kRoomLobby);
}

TEST_F(Result, AModeResultShowsTwoLinesNoCardsNoRetryAndItsExitSaves) {
    enter(kRoomSurvival);
    stats(10, 1, 2, 0, 0);
    sys_result_obj& r = open();
    EXPECT_EQ(r.battle_score, 10 + 50 + 150);
    EXPECT_EQ(r.get_exp, 0);
    EXPECT_EQ(r.button_replay, eng::kNoone);
    until_phase(r, 2);
    EXPECT_EQ(until_phase(r, 4), 70);
    EXPECT_EQ(r.result_message.find(loc().LANG_SYS_RESULT[3]), std::string::npos);
    // Longer than the wait after which a story result leaves by itself, so a mode result has to
    // stay until its button is clicked.
    run().run(1000);
    for (const eng::InstId card : r.button_reward) EXPECT_EQ(button(card).__visible, 0);
    EXPECT_EQ(button(r.button_close).__visible, 1);
    EXPECT_EQ(fade_target(), -1);
    eng::clear_log();
    click(r, r.button_close);
    EXPECT_TRUE(saved());
    EXPECT_EQ(fade_target(), kRoomLobby);
}

TEST_F(Result, ATutorialCardGivesOneGoldWhicheverIsPicked) {
    for (int card = 0; card < 3; ++card) {
        enter(kRoomTutorial0);
        sys_result_obj& r = open();
        EXPECT_EQ(r.get_exp, 0);
        const int gold = sv_get(sv_gold);
        click(r, r.button_reward[static_cast<std::size_t>(card)]);
        EXPECT_EQ(sv_get(sv_gold), gold + 1) << card;
        auto* label = run().world.first<sys_hud_get_item>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->item_string, "1G");
        // The label has to go before the next pass, as first() could otherwise find this one
        // again.
        label->instance_destroy();
    }
}

TEST_F(Result, ARewardItemGoesToTheInventoryAndOneTheFullInventoryRefusesIsReported) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "room left");
        enter(story_map_room(2, 1, 2));
        sys_result_obj& r = open();
        sv_set(g2().sv_char_offset + cb_level, 30);  // 95 in 100 for an item
        if (full)
            while (database().invencount < kInventoryMaxRows) x_inventory_add_ext(10000, "", 1, 0);
        const int rows = database().invencount;
        eng::clear_log();
        click(r, r.button_reward[0]);
        auto* label = run().world.first<sys_hud_get_item>();
        ASSERT_NE(label, nullptr);
        // A gold roll would leave nothing to check below, so the test stops here with a message.
        // The name has to be set even when the inventory refuses the item.
        ASSERT_FALSE(r.item_log_name.empty()) << "the fixed roll gave gold";
        EXPECT_EQ(database().invencount, full ? rows : rows + 1);
        if (full) {
            EXPECT_EQ(label->item_string, loc().LANG_POPUP_DEC[6]);
            const auto& lines = eng::log_lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.find("refused reward item") != std::string::npos;
            }));
        } else {
            EXPECT_EQ(label->item_string, r.item_log_name);
            EXPECT_EQ(label->item_color, r.item_log_color);
        }
        label->instance_destroy();
    }
}

TEST_F(Result, ExitLeadsToAnUnseenActEndingAndRetryStartsTheStageAgain) {
    struct Case {
        const char* name;
        int room, character;
        bool seen;
        int goes_to;
    };
    // The first row alone leads to the cutscene: the same room goes to the lobby once the ending
    // is seen or for character 2, and room 29 goes there although nothing is seen.
    const Case cases[] = {
        {"act 1 ending, unseen", 30, 0, false, kRoomCutscene},
        {"act 1 ending, seen", 30, 1, true, kRoomLobby},
        {"character 2", 30, 2, false, kRoomLobby},
        {"not a final map", 29, 0, false, kRoomLobby},
    };
    for (const Case& c : cases) {
        x_set_character(c.character);
        x_set_stage(c.character, 1, 99, c.seen ? 4 : 0);
        enter(c.room);
        sys_result_obj& r = open();
        g2().map_status = 0;
        click(r, r.button_close);
        EXPECT_EQ(fade_target(), c.goes_to) << c.name;
        if (c.goes_to == kRoomCutscene) {
            EXPECT_EQ(g2().map_status, 30) << c.name;
        }
    }

    x_set_character(0);
    enter(39);
    sys_result_obj& r = open();
    // An advanced value that Retry has to replace: it leaves for room 37 rather than 39, and
    // stage_last goes back to 0,1,2.
    g2().stage_last = "0,3,5";
    click(r, r.button_replay);
    run().frame();
    EXPECT_EQ(fade_target(), 37);
    EXPECT_EQ(g2().map_status, 37);
    EXPECT_EQ(g2().stage_last, "0,1,2");
    EXPECT_EQ(g2().preload_check, 1);
}

}  // namespace
}  // namespace vm
