/*
 * Checks how the adventure map shows a player's progress and passes the choice on to the stage
 * info window. A test boots a game, writes stage records and sometimes the remembered choice, and
 * then enters the lobby, where the map is set up from them. Taps on nodes, act buttons and arrows
 * move the selection, and the results are read from the map, the info window and stage_last, whose
 * three numbers are page, act and stage, counted from 0. Level colours and stage levels are also
 * checked by calling their functions directly.
 */
#include <string>
#include <vector>

#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/text/localize.h"
#include "game/widgets/button.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// Blend expected on the right arrow while it is locked; once enabled it carries eng::kWhite.
constexpr eng::Colour kDarkened = 3355443;

// Opens stages 1..last of act (1-4) for character 0 on the difficulty.
void open_stages(int act, int last, int difficulty = 0) {
    // The difficulty is folded into the act number: open_stages(1, 2, 1) writes stages 1 and 2
    // under act 11. Stages count from 1 here but from 0 in the map's own fields.
    for (int s = 1; s <= last; ++s) x_set_stage(0, act + 10 * difficulty, s, kStageUnlocked);
}

// The accessors look their instances up on each call, so they still work after the lobby is
// entered a second time. map() and info() dereference the result and therefore need an open lobby.
class AdventureMap : public FrontendTest {
  protected:
    m_lobby_map& map() { return *first<m_lobby_map>(); }
    m_lobby_mapinfo& info() { return *first<m_lobby_mapinfo>(); }
    o_zui_button* node(int i) {
        return run().world.get<o_zui_button>(map().sbutton[static_cast<std::size_t>(i)]);
    }
    o_zui_button* arrow(int i) {
        return run().world.get<o_zui_button>(map().button[static_cast<std::size_t>(i)]);
    }
    o_zui_button* act_button(int i) {
        return run().world.get<o_zui_button>(map().abutton[static_cast<std::size_t>(i)]);
    }
    int act_buttons() {
        int n = 0;
        // Counts only handles that resolve to an instance, so the array's size does not matter;
        // with a single act open the result is 0.
        for (eng::InstId b : map().abutton) n += zui_get(b) != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(AdventureMap, ANewGameShowsOneOpenStageAndALockedArrow) {
    boot();
    enter_open(kRoomLobby);
    EXPECT_EQ(act_buttons(), 0);
    EXPECT_EQ(node(0)->image_index, 1);
    EXPECT_TRUE(zui_on(node(0)->__visible));
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(zui_on(node(i)->__visible)) << i;
        EXPECT_FALSE(zui_on(node(i)->__enabled)) << i;
    }
    EXPECT_FALSE(zui_on(arrow(0)->__visible));
    EXPECT_TRUE(zui_on(arrow(1)->__visible));
    EXPECT_FALSE(zui_on(arrow(1)->__enabled));
    EXPECT_EQ(arrow(1)->image_blend, kDarkened);
    EXPECT_EQ(arrow(1)->caption, "Clear#Act 1");
    EXPECT_EQ(g2().stage_last, "0,0,0");
    EXPECT_EQ(info().smode, 0);
    EXPECT_EQ(info().sact, 0);
    EXPECT_EQ(info().sstage, 0);
}

TEST_F(AdventureMap, NodesShowOpenPassedAndLockedStages) {
    boot();
    open_stages(1, 4);
    enter_open(kRoomLobby);
    // Stages 1-3 passed (the next one is open), stage 4 open, 5 and 6 locked.
    const std::vector<int> frames_seen = {2, 2, 2, 1, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(node(i)->image_index, frames_seen[i]) << i;
    // Nodes 1, 2, 4, 5 share an image; 3 and 6 have their own.
    EXPECT_EQ(map().ssprite[0], map().ssprite[1]);
    EXPECT_EQ(map().ssprite[0], map().ssprite[3]);
    EXPECT_NE(map().ssprite[0], map().ssprite[2]);
    EXPECT_NE(map().ssprite[2], map().ssprite[5]);
    // Act 1's node places, from the window's centre (190, 160).
    EXPECT_EQ(node(0)->__x, 190 - 82);
    EXPECT_EQ(node(0)->__y, 160 - 88);
    EXPECT_EQ(node(5)->__x, 190 + 76);
}

TEST_F(AdventureMap, ClearingActOneOpensActTwoAndDefence) {
    boot();
    open_stages(1, 6);
    open_stages(2, 1);
    enter_open(kRoomLobby);
    EXPECT_EQ(map().max_act, 2);
    ASSERT_EQ(act_buttons(), 2);
    EXPECT_EQ(act_button(0)->sprite, kSpritePanelAction);
    // The button of the act on show is disabled, which leaves only the other act to tap.
    EXPECT_FALSE(zui_on(act_button(0)->__enabled));
    EXPECT_TRUE(zui_on(act_button(1)->__enabled));
    // The pair is centred on 190 and 41 apart, at 169.5 and 210.5. The mode buttons checked
    // further down share that centre but stand 96 apart, at 142 and 238.
    EXPECT_EQ(act_button(0)->__x, 190 - 20.5);
    EXPECT_EQ(act_button(1)->__x, 190 + 20.5);
    EXPECT_TRUE(zui_on(arrow(1)->__enabled));
    EXPECT_EQ(arrow(1)->image_blend, eng::kWhite);
    // Act 1's sixth stage counts as passed once act 2 is open.
    EXPECT_EQ(node(5)->image_index, 2);

    tap(map().button[1]);
    EXPECT_EQ(map().selected, 1);
    EXPECT_TRUE(zui_on(arrow(0)->__enabled));
    EXPECT_FALSE(zui_on(arrow(1)->__visible));
    // On the challenge page abutton holds the modes instead of the acts: 0 is defence, 1 is
    // survival. Survival is still locked, and its caption names the act to clear.
    ASSERT_EQ(act_buttons(), 2);
    EXPECT_TRUE(zui_on(act_button(0)->__enabled));
    EXPECT_FALSE(zui_on(act_button(1)->__enabled));
    EXPECT_EQ(act_button(1)->caption, "Clear#Act 2");
    EXPECT_EQ(act_button(0)->__x, 142);
    EXPECT_EQ(act_button(1)->__x, 238);
    EXPECT_EQ(info().smode, 1);
    EXPECT_EQ(info().sact, 0);
    EXPECT_EQ(info().caption, "Defense Mode");
}

TEST_F(AdventureMap, OtherDifficultiesShowTheirOwnActsButTheArrowFollowsEasy) {
    boot();
    open_stages(1, 6);
    open_stages(2, 1);
    // Normal has two open stages of its own, so its node 1 is the open one and node 2 stays
    // hidden, although easy has all six of act 1.
    open_stages(1, 2, 1);
    g2().stage_difficulty = 1;
    x_set_stage(0, 0, 0, 1);  // story done on easy: normal is offered
    enter_open(kRoomLobby);
    EXPECT_EQ(map().max_act, 1);
    EXPECT_EQ(act_buttons(), 0);
    EXPECT_EQ(node(1)->image_index, 1);
    EXPECT_FALSE(zui_on(node(2)->__visible));
    // Only act 1 is open on normal, yet the arrow is enabled, because act 2 is open on easy.
    EXPECT_TRUE(zui_on(arrow(1)->__enabled));
    EXPECT_EQ(info().lv_caption, "Lv.25");
}

TEST_F(AdventureMap, AStageLastThatIsNotOpenFallsBackAndIsRewritten) {
    struct Case {
        const char* stage_last;
        int open_up_to;
        int act, stage;
        const char* after;
    };
    // An act that is not open falls back to act 1, stage 1, whatever stage it named.
    for (Case c : {Case{"0,1,3", 1, 0, 0, "0,0,0"}, Case{"0,1,3", 5, 0, 0, "0,0,0"},
                   Case{"0,0,3", 5, 0, 3, "0,0,3"}, Case{"0,0,4", 2, 0, 0, "0,0,0"},
                   Case{"0,0,4", 6, 0, 4, "0,0,4"}}) {
        // Each case needs a fresh game: the fourth opens two stages after earlier ones opened
        // five, and leftovers would keep its stage 4 from falling back.
        boot();
        open_stages(1, c.open_up_to);
        // Must be set before the lobby is entered, since the fallback happens while the map is set
        // up. Stage 4 is the fifth stage, so it needs at least five open.
        g2().stage_last = c.stage_last;
        enter_open(kRoomLobby);
        EXPECT_EQ(map().aselected, c.act) << c.stage_last << " open " << c.open_up_to;
        EXPECT_EQ(map().sselected, c.stage) << c.stage_last << " open " << c.open_up_to;
        EXPECT_EQ(g2().stage_last, c.after) << c.stage_last << " open " << c.open_up_to;
        EXPECT_EQ(info().sstage, c.stage);
    }
}

TEST_F(AdventureMap, PickingANodeWritesPageActAndStage) {
    boot();
    open_stages(1, 6);
    open_stages(2, 1);
    open_stages(3, 5);
    open_stages(2, 6);
    enter_open(kRoomLobby);
    tap(map().abutton[2]);
    EXPECT_EQ(map().aselected, 2);
    EXPECT_EQ(info().sact, 2);
    EXPECT_EQ(info().sstage, 0);
    // Act buttons do not write it; a node does.
    EXPECT_EQ(g2().stage_last, "0,0,0");
    tap(map().sbutton[4]);
    EXPECT_EQ(g2().stage_last, "0,2,4");
    EXPECT_EQ(info().sstage, 4);
    EXPECT_EQ(zui_get(map().mlight)->__x, node(4)->__x);
    EXPECT_EQ(info().sub_caption, first<__localize>()->LANG_STAGE_NAME[2]);
}

TEST_F(AdventureMap, ActFourStageSixIsPassedOnlyOnceClearedOnThatDifficulty) {
    boot();
    for (int act = 1; act <= 4; ++act) open_stages(act, 6);
    g2().stage_last = "0,3,5";
    enter_open(kRoomLobby);
    EXPECT_EQ(node(5)->image_index, 1);
    // A sixth stage counts as passed once the first stage of the next act is open. Act 4 has no
    // next act on the map, so a record under act 5 plays that part.
    x_set_stage(0, 5, 1, kStageUnlocked);
    // Entering again makes the map read the new record.
    enter_open(kRoomLobby);
    EXPECT_EQ(node(5)->image_index, 2);
}

TEST_F(AdventureMap, PagesKeepTheirSelectionAcrossTheArrows) {
    boot();
    open_stages(1, 6);
    open_stages(2, 6);
    open_stages(3, 1);
    enter_open(kRoomLobby);
    // On the first page abutton[1] is act 2; after the arrow below, the same index is survival.
    // Each page has to remember its own pick, here act 1 with stage 3 and mode 1.
    tap(map().abutton[1]);
    tap(map().sbutton[3]);
    tap(map().button[1]);
    tap(map().abutton[1]);
    EXPECT_EQ(info().sact, 1);
    EXPECT_EQ(info().caption, "Survival Mode");
    tap(map().button[0]);
    EXPECT_EQ(map().selected, 0);
    EXPECT_EQ(map().aselected, 1);
    EXPECT_EQ(map().sselected, 3);
    EXPECT_EQ(info().sact, 1);
    EXPECT_EQ(info().sstage, 3);
    tap(map().button[1]);
    EXPECT_EQ(map().aselected, 1);
    EXPECT_EQ(info().caption, "Survival Mode");
}

TEST_F(AdventureMap, LevelColoursFollowTheDistanceToTheStage) {
    struct Case {
        int level, stage;
        eng::Colour colour;
    };
    // The colour depends on how far the level lies below the stage: 5 or more gives 16711935, 4 or
    // 3 gives 255, 2 gives 65535, and 1 or less, or a higher level, gives 16777215.
    for (Case c : {Case{5, 10, 16711935}, Case{1, 10, 16711935}, Case{6, 10, 255}, Case{7, 10, 255},
                   Case{8, 10, 65535}, Case{9, 10, 16777215}, Case{10, 10, 16777215},
                   Case{30, 10, 16777215}})
        EXPECT_EQ(lobby_level_colour(c.level, c.stage), c.colour) << c.level << " vs " << c.stage;
}

TEST_F(AdventureMap, TheStageLevelLineTakesTheLevelColour) {
    boot();
    open_stages(1, 6);
    g2().stage_last = "0,0,5";  // level 6
    // Level 3 against stage level 6 is a distance of 3, hence the 255 below.
    sv_set(g2().sv_char_offset + cb_level, 3);
    enter_open(kRoomLobby);
    EXPECT_EQ(info().lv_caption, "Lv.6");
    EXPECT_EQ(info().lv_color, 255);
    // Acts and stages count from 0, with 24 levels per difficulty and 6 per act: 2 * 24 + 3 * 6 +
    // 5 + 1 = 72, and 24 + 0 + 0 + 1 = 25.
    EXPECT_EQ(lobby_stage_level(3, 5, 2), 72);
    EXPECT_EQ(lobby_stage_level(0, 0, 1), 25);
}

}  // namespace
}  // namespace vm::frontend_test
