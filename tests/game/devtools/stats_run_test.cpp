/*
 * Checks the statistics run: its clear reward, its swarm types, the count of a map's actors and
 * the closing report. The StatsCount cases place actors by hand in an empty room and fire the
 * tool's alarm 1, so a single count step can be checked alone. That step adds rewards to the
 * global state and keeps each map's counts in the tool, from which the report is built. The last
 * test plays the whole run by keys over the three maps of act 1 stage 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/devtools/debug_tool.h"
#include "game/devtools/stats_run.h"
#include "game/items/progression.h"
#include "tests/game/devtools/devtools_fixture.h"

namespace vm {
namespace {

using test::DevTools;

TEST(StatsRun, TheClearRewardFollowsTheWorkedNumbers) {
    EXPECT_EQ(re_get_next_exp(1), 393);
    struct Case {
        int level, difficulty;
        eng::Real exp, gold;
    };
    // The columns are level, difficulty, experience and gold. Gold keeps its fraction (54 * 0.6 =
    // 32.4) and is compared as a double, while experience must match exactly.
    const std::array<Case, 3> cases = {{
        {1, 1, 139, 54 * 0.6},
        {1, 0, 125, 48 * 0.6},
        {1, 2, 166, 64 * 0.6},
    }};
    for (const Case& c : cases) {
        const ClearReward r = stats_clear_reward(c.level, c.difficulty, 3);
        EXPECT_EQ(r.exp, c.exp) << c.difficulty;
        EXPECT_DOUBLE_EQ(r.gold, c.gold) << c.difficulty;
    }
}

TEST(StatsRun, TheSixSwarmTypesAreTheOnlyHalfCounts) {
    for (const int t : {1006, 1013, 1015, 1021, 1025, 1034}) EXPECT_TRUE(stats_is_swarm(t)) << t;
    // 1005, 1007 and 1014 lie right beside swarm types, so a check by range instead of by single
    // type would fail here.
    for (const int t : {0, 1000, 1005, 1007, 1014, 1050}) EXPECT_FALSE(stats_is_swarm(t)) << t;
}

class StatsCount : public DevTools {
  protected:
    // The rewards are overwritten after creation so that the expected sums rest on the arguments
    // and not on what the type itself drops.
    eng::InstId actor(int type, int team, eng::Real exp, eng::Real gold) {
        const eng::InstId id = re_entity_create(300, 100, type, team, 0, -1);
        auto* a = run().world.get<sys_entity>(id);
        EXPECT_NE(a, nullptr);
        a->e_drop[0][1] = exp;
        a->e_drop[0][2] = gold;
        return id;
    }
    // The count step of map m, as its alarm runs it.
    void count(int map) {
        // The index goes in before the alarm because the step reads it, then moves it on by one.
        // An alarm of 1 runs out in the next frame, so one frame is enough.
        g2().debug_stage_count = map;
        tool().alarm[1] = 1;
        game.frames(1);
    }
};

TEST_F(StatsCount, SwarmActorsCountHalfAlliesCountAndTheLastMapReports) {
    game.boot_to_empty_room();
    actor(1006, 1, 10, 3);
    actor(1013, 1, 10, 3);
    actor(1000, 1, 20, 6);
    actor(1, 0, 0, 0);  // an ally
    count(2);
    const sys_debug_tool& t = tool();
    // All four actors count as instances, but the two swarm types weigh half: 0.5 + 0.5 + 1 + 1 =
    // 3. Experience adds up to 10 + 10 + 20 = 40 and gold to 3 + 3 + 6 = 12.
    EXPECT_EQ(t.debug_count_instance, 4);
    EXPECT_EQ(t.debug_stage_count[2], 4);
    EXPECT_DOUBLE_EQ(t.debug_stage_count_lvd[2], 3);
    EXPECT_DOUBLE_EQ(g2().debug_monster_kill_count, 3);
    EXPECT_DOUBLE_EQ(g2().debug_monster_exp, 40);
    EXPECT_DOUBLE_EQ(g2().debug_monster_gold_per_count, 12);
    EXPECT_EQ(t.debug_monster_one_exp, 0) << "only map 0 sets the per-monster values";
    // Map 2 is the last, so moving on to 3 ends the run and the same step sends the report. Maps 0
    // and 1 were not counted here and appear as the zeros in 0+0+4.
    EXPECT_EQ(g2().debug_stage_count, 3);
    const std::string report = stats_report(t);
    EXPECT_TRUE(recorded("message " + report));
    for (const char* line :
         {"- enemy instances : 4 (0+0+4)",
          "- instances by level design : 3 (reference value 60) (0+0+3)",
          "- experience : 40 (per monster 0)", "- gold       : 4 (per monster 0)"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    // rfind with position 0 matches only at the start, so the report has to begin with this
    // heading.
    EXPECT_EQ(report.rfind("\n* map information\n", 0), 0U) << report;
}

TEST_F(StatsCount, TheLastRegularActorOfMapZeroGivesThePerMonsterValues) {
    game.boot_to_empty_room();
    actor(1000, 1, 20, 6);
    actor(1002, 1, 30, 9);
    actor(1006, 1, 5, 1);
    count(0);
    tool().alarm[0] = -1;  // the run would go on in map 1
    // The values come from type 1002: it was made after 1000, and the later 1006 is passed over as
    // a swarm type. The weighted count is 1 + 1 + 0.5 = 2.5.
    EXPECT_EQ(tool().debug_monster_one_exp, 30);
    EXPECT_EQ(tool().debug_monster_one_gold, 9);
    EXPECT_DOUBLE_EQ(tool().debug_stage_count_lvd[0], 2.5);
    EXPECT_EQ(g2().debug_stage_count, 1);
}

TEST_F(StatsCount, AMapZeroOfSwarmsOnlyLeavesThePerMonsterValuesAtZero) {
    game.boot_to_empty_room();
    actor(1006, 1, 20, 6);
    actor(1034, 1, 20, 6);
    count(0);
    tool().alarm[0] = -1;
    EXPECT_EQ(tool().debug_monster_one_exp, 0);
    EXPECT_EQ(tool().debug_monster_one_gold, 0);
    EXPECT_EQ(tool().debug_stage_count[0], 2);
    EXPECT_DOUBLE_EQ(tool().debug_stage_count_lvd[0], 1);
}

// A developer's session, driven by scripted keys and queued dialog answers:
// from the lobby into act 1 stage 1, god mode on, every monster killed, then
// the statistics run over the stage's three maps.
TEST_F(DevTools, AScriptedSessionJumpsKillsAndEndsWithTheStatisticsReport) {
    game.boot_to(kRoomLobby, 0);
    eng::Runtime& r = run();
    answers({1, 1, 1});
    // Page Down takes the three answers as act, stage and difficulty. Further down, 99 is numpad 3
    // for god mode, 13 is Enter for the kill and 33 is Page Up, which asks for the same three
    // again.
    press(34);
    ASSERT_EQ(r.rooms.current(), story_map_room(1, 1, 0));
    // The player's actor is not there as soon as the room is entered, so frames are stepped until
    // it is, with a limit that keeps a failure from hanging.
    for (int n = 0; n < 600 && r.world.get<sys_entity>(g2().player_id) == nullptr; ++n)
        game.frames(1);
    ASSERT_NE(r.world.get<sys_entity>(g2().player_id), nullptr);
    press(99);
    EXPECT_EQ(tool().debug_god_toggle, 1);
    press(13);
    answers({1, 1, 1});
    press(33);
    // The index grows by one per counted map, so 3 means that maps 0, 1 and 2 are done; the room
    // is then still the last of them.
    for (int n = 0; n < 600 && g2().debug_stage_count < 3; ++n) game.frames(1);
    ASSERT_EQ(g2().debug_stage_count, 3);
    EXPECT_EQ(r.rooms.current(), story_map_room(1, 1, 2));
    EXPECT_EQ(g2().stage_difficulty, 1);
    const auto& calls = r.os.calls();
    const auto report = std::ranges::find_if(
        calls, [](const std::string& c) { return c.rfind("message \n* map information", 0) == 0; });
    ASSERT_NE(report, calls.end());
    EXPECT_NE(report->find("- final map name : act_1_1_2_room"), std::string::npos) << *report;
    EXPECT_NE(report->find("- map difficulty : normal"), std::string::npos) << *report;
    EXPECT_GT(tool().debug_count_instance, 0);
    EXPECT_EQ(
        tool().debug_count_instance,
        tool().debug_stage_count[0] + tool().debug_stage_count[1] + tool().debug_stage_count[2]);
}

}  // namespace
}  // namespace vm
