#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/screens/stat_window.h"
#include "game/tutorial/tutorial_texts.h"
#include "tests/game/frontend/tutorial_walk.h"

namespace vm::frontend_test {
namespace {

class LobbyTutorials : public TutorialWalk {
  protected:
    // A fresh game with character 0 of the level in the lobby's save.
    void start(unsigned flags, int level = 1) {
        boot();
        global2& g = g2();
        g.game_tutorial = flags;
        sv_set(g.sv_char_offset + cb_level, level);
        watch_tutorials();
    }
    int stat(int offset) { return sv_get(g2().sv_char_offset + offset); }
};

// Each tutorial's flag is set and written to the save at its first caption
// (the act 2 tutorial's at its first step), and not a step before.
TEST_F(LobbyTutorials, EachFlagIsSetAndSavedAtItsFirstCaption) {
    struct Case {
        const char* what;
        unsigned flags;
        int did_level_up, did_in_act, room, script;
        unsigned bit;
        int step;
    };
    const std::vector<Case> cases = {
        {"map", kTutorialCharacterChosen, 0, 0, kRoomLobby, kTutorialScriptMap, kTutorialMapShown,
         2},
        {"act 2", 3, 0, 2, kRoomLobby, kTutorialScriptAct2nMode, kTutorialAct2Shown, 1},
        {"level-up", 3, 1, 0, kRoomLobby, kTutorialScriptStat, kTutorialStatShown, 2},
        {"stat window", 3, 0, 0, kRoomCharacter, kTutorialScriptStatM, kTutorialStatShown, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.flags);
        x_set_stage(0, 2, 1, kStageUnlocked);
        g2().did_level_up = c.did_level_up;
        g2().did_in_act = c.did_in_act;
        enter(c.room);
        ASSERT_NE(runner(c.script), nullptr);
        if (c.step > 1) {
            walk_to(c.script, c.step - 1);
            frames(40);
            EXPECT_FALSE(tutorial_shown(c.bit));
            walk_to(c.script, c.step);
        }
        EXPECT_TRUE(tutorial_shown(c.bit));
        restart();
        EXPECT_EQ(g2().game_tutorial, c.flags | c.bit) << "in the save";
    }
}

// Level 3: the last step grants 20 + 50 x 3 = 170, the price of the boost
// the tutorial ticks, which Start then spends; the stage begins.
TEST_F(LobbyTutorials, TheMapTutorialWalksTheStageInfoWindowToStartAndLeavesTheGoldAsItWas) {
    start(kTutorialCharacterChosen, 3);
    const int gold = sv_get(sv_gold);
    enter(kRoomLobby);
    EXPECT_EQ(tutorials_, std::vector<int>{kTutorialScriptMap});
    walk_to(kTutorialScriptMap, 6);
    m_lobby_mapinfo* info = first<m_lobby_mapinfo>();
    ASSERT_NE(info, nullptr) << "the stage's node opened the stage info window";
    EXPECT_EQ(info->sact, 0);
    EXPECT_EQ(info->sstage, 0);
    walk_to(kTutorialScriptMap, 10);
    EXPECT_EQ(info->difftype, 0);
    const auto* boost = run().world.get<o_ui_boost_button>(info->button_buff[2]);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->checked, 1) << "the press ticked the third boost";
    EXPECT_EQ(sv_get(sv_gold), gold);
    walk_to(kTutorialScriptMap, 11);
    EXPECT_EQ(sv_get(sv_gold), gold + 170);
    walk_out(kTutorialScriptMap);
    EXPECT_EQ(overlays(), 0);
    for (int i = 0; i < 120 && run().rooms.current() == kRoomLobby; ++i) frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomLoading) << "Start began the stage";
    EXPECT_EQ(sv_get(sv_gold), gold);
}

TEST_F(LobbyTutorials, TheAct2TutorialShowsActTwoThenTheDefenceMode) {
    start(3);
    for (int stage = 1; stage <= 6; ++stage) x_set_stage(0, 1, stage, kStageUnlocked);
    x_set_stage(0, 2, 1, kStageUnlocked);
    g2().did_in_act = 2;
    enter(kRoomLobby);
    EXPECT_EQ(g2().stage_last, "0,0,5") << "the map opens on act 1, stage 6";
    EXPECT_EQ(g2().did_in_act, 0);
    ASSERT_EQ(step_of(kTutorialScriptAct2nMode), 1) << "no wait first";
    walk_to(kTutorialScriptAct2nMode, 4);
    m_lobby_map* map = first<m_lobby_map>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->selected, 0);
    EXPECT_EQ(map->aselected, 1) << "act 2 shown";
    walk_to(kTutorialScriptAct2nMode, 6);
    EXPECT_EQ(first<m_lobby_map>()->selected, 1) << "the challenge page";
    walk_to(kTutorialScriptAct2nMode, 8);
    ASSERT_NE(first<m_lobby_mapinfo>(), nullptr);
    EXPECT_EQ(first<m_lobby_mapinfo>()->smode, 1);
    EXPECT_EQ(first<m_lobby_mapinfo>()->sact, 0) << "the defence mode";
    walk_out(kTutorialScriptAct2nMode);
    EXPECT_EQ(overlays(), 0);
}

// A level-up return: the level-up tutorial presses the Character tab, its
// runner outlives the room change and hands over to the stat window
// tutorial, which the stat room's root does not start a second time. With 2
// free points the window tutorial places one in INT and resets it for a price
// it grants first, so the gold ends as it began.
TEST_F(LobbyTutorials, TheLevelUpTutorialChainsIntoTheStatWindowTutorialAcrossTheRoomChange) {
    start(3, 2);
    sv_set(g2().sv_char_offset + cb_free_points, 2);
    const int gold = sv_get(sv_gold);
    g2().did_level_up = 1;
    enter(kRoomLobby);
    EXPECT_EQ(g2().did_level_up, 0);
    walk_to(kTutorialScriptStat, 4);
    const eng::InstId wait = runner(kTutorialScriptStat)->stepobject;
    for (int i = 0; i < 60 && run().rooms.current() != kRoomCharacter; ++i) frames(1);
    ASSERT_EQ(run().rooms.current(), kRoomCharacter);
    EXPECT_TRUE(run().world.exists(wait)) << "the wait crossed into the stat room";
    walk_out(kTutorialScriptStat);
    EXPECT_EQ(step_of(kTutorialScriptStatM), 1);
    EXPECT_EQ(tutorials_, (std::vector<int>{kTutorialScriptStat, kTutorialScriptStatM}));

    walk_to(kTutorialScriptStatM, 4);
    EXPECT_EQ(first<m_stat_window>()->bpoint[0], 1) << "a point placed in STR";
    walk_to(kTutorialScriptStatM, 6);
    EXPECT_EQ(first<m_stat_window>()->bpoint[0], 0) << "and reverted";
    walk_to(kTutorialScriptStatM, 11);
    EXPECT_EQ(stat(cb_int), 1) << "the confirmed point";
    EXPECT_EQ(stat(cb_free_points), 1);
    EXPECT_EQ(sv_get(sv_gold), gold + 100) << "the reset price";
    walk_to(kTutorialScriptStatM, 15);
    EXPECT_EQ(sv_get(sv_gold), gold);
    EXPECT_EQ(stat(cb_int), 0) << "the reset freed it";
    walk_out(kTutorialScriptStatM);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(tutorials_.size(), 2u);
}

// A first visit of the Character tab shows the stat window tutorial from the
// room's root; its flag keeps the level-up tutorial away afterwards.
TEST_F(LobbyTutorials, AFirstCharacterTabVisitShowsTheWindowTutorialAndNoLevelUpTutorialFollows) {
    start(3);
    sv_set(g2().sv_char_offset + cb_free_points, 2);
    enter(kRoomCharacter);
    EXPECT_EQ(tutorials_, std::vector<int>{kTutorialScriptStatM});
    walk_out(kTutorialScriptStatM);
    EXPECT_TRUE(tutorial_shown(kTutorialStatShown));
    g2().did_level_up = 1;
    enter(kRoomLobby);
    EXPECT_EQ(g2().did_level_up, 0);
    EXPECT_EQ(std::count(tutorials_.begin(), tutorials_.end(), kTutorialScriptStat), 0);
}

}  // namespace
}  // namespace vm::frontend_test
