#include "game/stage/wave_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "game/actors/actor_create.h"
#include "game/core/rooms.h"
#include "game/stage/ally_order.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/camera.h"
#include "game/stage/carry_over.h"
#include "game/stage/dispenser.h"
#include "game/stage/spawn_point.h"
#include "game/stage/stage_controller.h"
#include "game/stage/wave_gate.h"
#include "game/stage_ui/hud_arrow_guide.h"
#include "game/stage_ui/hud_game_msg.h"
#include "tests/game/stage/wave_fixture.h"

namespace vm {
namespace {

using stage_test::WaveRoom;

const char* const kPlayer = R"({"type": "player_create_obj", "x": 300, "y": 300})";

// A goblin spawner of the wave, never a champion, with more fields if given.
std::string goblin(int wave, eng::Real x, const std::string& more = "") {
    return R"({"type": "enemy_1002_create_obj", "x": )" + std::to_string(x) +
           R"(, "y": 300, "fields": {"wave": )" + std::to_string(wave) + R"(, "champ_fix": -1)" +
           (more.empty() ? "" : ", " + more) + "}}";
}
std::string gate(int wave, eng::Real x, const std::string& more = "") {
    return R"({"type": "parent_wave_gate", "x": )" + std::to_string(x) +
           R"(, "y": 272, "fields": {"wave": )" + std::to_string(wave) +
           (more.empty() ? "" : ", " + more) + "}}";
}

class WaveManager : public WaveRoom {
  protected:
    sys_wave_maneger& manager() { return *run().world.first<sys_wave_maneger>(); }
    sys_game& controller() { return *run().world.first<sys_game>(); }
    int wave() const { return g2().stage_wave; }
    sys_entity& player() { return *run().world.get<sys_entity>(g2().player_id); }
};

TEST_F(WaveManager, WavesWithoutGatesAdvanceAsTheirLastEnemyDiesAndTheMapFinishesOnce) {
    enter_level({kPlayer, goblin(1, 1000), goblin(1, 1200), goblin(2, 1400)});
    EXPECT_EQ(wave(), 0);
    // The first evaluation starts the player's point (wave 0), which spawns
    // at that frame's end step.
    run().frame();
    EXPECT_EQ(manager().wave_state, 1);
    EXPECT_NE(run().world.get<sys_entity>(g2().player_id), nullptr);
    // Nothing of wave 0 is left: the wave is over at once ...
    run().frame();
    EXPECT_EQ(wave(), 1);
    EXPECT_EQ(manager().wave_state, 2);
    EXPECT_EQ(g2().stage_score[0][1], 1);
    // ... and its points start and spawn one frame later.
    run().frame();
    EXPECT_EQ(team(1).size(), 2u);
    EXPECT_EQ(count<parent_entity_creater>(), 1);
    run().frame();
    EXPECT_EQ(g2().entity_count, 2);

    run().world.destroy(team(1)[0]->id());
    EXPECT_EQ(manager().kill_count, 1);
    run().frame();
    EXPECT_EQ(wave(), 1);
    EXPECT_EQ(g2().entity_count, 1);
    run().world.destroy(team(1)[0]->id());
    run().frame();
    EXPECT_EQ(wave(), 2);
    EXPECT_EQ(manager().kill_count, 0);
    run().frame();
    ASSERT_EQ(team(1).size(), 1u);

    kill_team(1);
    run().frame();
    EXPECT_EQ(wave(), 3);
    EXPECT_EQ(controller().time[kTimerMapClear], -1);
    // The advance finds nothing in wave 3: the next evaluation finishes.
    run().frame();
    EXPECT_EQ(manager().wave_state, 3);
    EXPECT_EQ(manager().finished, 1);
    // Armed at 180 HUD ticks in the alarms, counted once in this frame's step.
    EXPECT_NEAR(controller().time[kTimerMapClear], 179, 0.01);
    // Waves 0, 1 and 2 were cleared.
    EXPECT_EQ(g2().stage_score[0][1], 3);
    EXPECT_EQ(g2().stage_score[0][0], 1);

    // Later pokes recount but finish nothing again.
    manager().alarm[0] = 1;
    run().run(2);
    EXPECT_EQ(g2().stage_score[0][0], 1);
    EXPECT_EQ(g2().entity_count, 0);
}

// A level that places no player (the developer room once) would finish at
// its first look and its clear enter the next room unplayed, again and again.
TEST_F(WaveManager, AMapWithoutAPlayerNeverFinishes) {
    enter_level({goblin(1, 1000)});
    run().run(3);
    kill_team(1);
    run().run(600);
    EXPECT_EQ(manager().finished, 0);
    EXPECT_EQ(controller().time[kTimerMapClear], -1);
    EXPECT_EQ(run().rooms.current(), kRoom);
}

// The player falls with the last monster: the map finishes once a player
// stands again (the revive), not never.
TEST_F(WaveManager, AMapWhoseLastMonsterDiesWithThePlayerFinishesAfterTheRevive) {
    enter_level({kPlayer, goblin(1, 1000)});
    run().run(4);
    ASSERT_EQ(team(1).size(), 1u);
    const eng::Real x = player().x;
    const eng::Real y = player().y;
    run().world.destroy(player().id());
    kill_team(1);
    run().run(120);
    EXPECT_EQ(manager().finished, 0) << "no player: not yet";
    re_entity_create(x, y, 0, 0, 1, -1);
    run().run(sys_wave_maneger::kNoPlayerRecheck + 1);
    EXPECT_EQ(manager().finished, 1);
    EXPECT_EQ(manager().wave_state, 3);
}

TEST_F(WaveManager, AWaveWithoutPointsEndsTheMapUnlessTheFollowingWavesGateStands) {
    for (const bool with_gate : {false, true}) {
        SCOPED_TRACE(with_gate ? "a gate of wave 3" : "no gate");
        game_run_.boot();
        std::vector<std::string> level = {kPlayer, goblin(1, 1000), goblin(3, 1200)};
        if (with_gate) level.push_back(gate(3, 1100));
        enter_level(level);
        run().run(3);
        ASSERT_EQ(team(1).size(), 1u);
        kill_team(1);
        run().run(3);
        // Wave 2 has nothing at all.
        EXPECT_EQ(wave(), 2);
        EXPECT_EQ(manager().finished, with_gate ? 0 : 1);
        if (with_gate) {
            EXPECT_EQ(all<parent_wave_gate>()[0]->gate_state, 1);
        }
        // Wave 3's point waits: without the gate it never starts.
        run().run(5);
        ASSERT_EQ(count<parent_entity_creater>(), 1);
        EXPECT_LT(all<parent_entity_creater>()[0]->spawn_time, 0);
        EXPECT_TRUE(team(1).empty());
    }
}

TEST_F(WaveManager, TheNextWavesGateOpensOnceAndTheWaveAdvancesWhenItIsPassed) {
    enter_level({kPlayer, gate(1, 700, R"("gate_view_hold": 1)"), gate(1, 900), gate(2, 1500),
                 goblin(1, 1100),
                 R"({"type": "entity_dispenser", "x": 1000, "y": 250, "fields": {"wave": 0,
                     "champ_fix": -1}})"});
    run().run(2);
    // Nothing of wave 0 is left but wave 1's gates stand: both open, one
    // arrow shows, the dispenser is told to end, the wave stays.
    std::vector<parent_wave_gate*> gates = all<parent_wave_gate>();
    ASSERT_EQ(gates.size(), 3u);
    EXPECT_EQ(gates[0]->gate_state, 1);
    EXPECT_EQ(gates[1]->gate_state, 1);
    EXPECT_EQ(gates[2]->gate_state, 0);
    EXPECT_EQ(count<sys_hud_arrow_guide>(), 1);
    EXPECT_EQ(manager().wave_state, 0);
    EXPECT_EQ(manager().gate_state, 1);
    EXPECT_EQ(wave(), 0);
    // The last gate looked at decides the camera's hold: the second holds none.
    EXPECT_EQ(run().world.first<sys_camera>()->current_gate_id, eng::kNoone);
    run().frame();
    EXPECT_EQ(count<sys_entity_dispenser>(), 0);

    // Evaluations while the gates wait change nothing.
    const eng::InstId arrow = all<sys_hud_arrow_guide>()[0]->id();
    manager().alarm[0] = 1;
    run().run(2);
    EXPECT_EQ(all<sys_hud_arrow_guide>()[0]->id(), arrow);
    EXPECT_EQ(wave(), 0);

    // The player walks up to a gate: both of its wave pass and go, and the
    // wave advances; wave 2's gate still keeps wave 1 from being counted over.
    player().x = 640;
    for (int f = 0; f < 40 && count<parent_wave_gate>() > 1; ++f) run().frame();
    EXPECT_EQ(count<parent_wave_gate>(), 1);
    run().run(2);
    EXPECT_EQ(wave(), 1);
    run().frame();
    ASSERT_EQ(team(1).size(), 1u);
    kill_team(1);
    run().run(2);
    EXPECT_EQ(wave(), 1);
    EXPECT_EQ(all<parent_wave_gate>()[0]->gate_state, 1);
}

TEST_F(WaveManager, APointWaitsForTheKillsOfItsWaveAndMinionDeathsDoNotCount) {
    enter_level({kPlayer, goblin(1, 1000), goblin(1, 1200, R"("kill_spawn": 1)"),
                 goblin(1, 1400, R"("kill_spawn": 3)")});
    run().run(3);
    ASSERT_EQ(team(1).size(), 1u);
    EXPECT_EQ(count<parent_entity_creater>(), 2);

    // A summoned minion neither holds the wave nor counts as a kill.
    sys_entity& minion = *run().world.get<sys_entity>(re_entity_create(800, 300, 1000, 1, 0, -1));
    minion.summoner_id = g2().player_id;
    run().world.destroy(minion.id());
    EXPECT_EQ(manager().kill_count, 0);

    kill_team(1);
    EXPECT_EQ(manager().kill_count, 1);
    run().frame();
    ASSERT_EQ(team(1).size(), 1u);
    EXPECT_EQ(team(1)[0]->x, 1200);
    kill_team(1);
    // Two kills of the three the last point waits for: it holds the wave open.
    run().run(5);
    EXPECT_EQ(manager().kill_count, 2);
    EXPECT_EQ(count<parent_entity_creater>(), 1);
    EXPECT_EQ(wave(), 1);
    EXPECT_EQ(manager().object_state, 1);
}

TEST_F(WaveManager, TheFirstWavesPointsSpawnAtTheEndStepThatStartsThemOrAfterTheirTime) {
    enter_level({kPlayer, goblin(1, 1000), goblin(1, 1200, R"("time": 0)"),
                 goblin(1, 1400, R"("time": 20)")});
    run().run(3);  // wave 1 starts in the third frame
    ASSERT_EQ(team(1).size(), 2u);
    // Standing there as if always: a long first wait and no flash.
    for (const sys_entity* e : team(1)) EXPECT_GE(e->e_ai_time, 59);
    run().run(18);
    EXPECT_EQ(team(1).size(), 2u);
    run().frame();
    EXPECT_EQ(team(1).size(), 3u);
}

TEST_F(WaveManager, ABossDeathEndsEverySpawnPointAndTheMapFinishesAfterItsTeam) {
    enter_level({kPlayer, goblin(1, 1000, R"("is_boss": 1)"), goblin(1, 1200, R"("kill_spawn": 1)"),
                 goblin(2, 1400)});
    run().run(3);
    ASSERT_EQ(team(1).size(), 1u);
    sys_entity& boss = *team(1)[0];
    EXPECT_EQ(boss.is_boss, 1);
    boss.e_status_1[1] = 0;
    // The presentation freezes the game clock for a while; then the boss dies.
    for (int f = 0; f < 600 && count<parent_entity_creater>() > 0; ++f) run().frame();
    EXPECT_EQ(count<parent_entity_creater>(), 0);
    for (int f = 0; f < 600 && manager().finished == 0; ++f) run().frame();
    EXPECT_EQ(manager().finished, 1);
    EXPECT_TRUE(team(1).empty());
    // Neither the waiting point nor wave 2's ever spawned.
    EXPECT_EQ(manager().kill_count, 0);
    EXPECT_EQ(wave(), 2);
}

TEST_F(WaveManager, ChampionsAreDrawnByDifficultyAmongEligiblePointsOnly) {
    struct Case {
        int difficulty;
        int low, high;
    };
    const Case cases[] = {{0, 1, 3}, {1, 2, 4}, {2, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        game_run_.boot();
        g2().stage_difficulty = c.difficulty;
        std::vector<std::string> points = {
            kPlayer, goblin(0, 100),
            R"({"type": "enemy_1003_create_obj", "x": 200, "y": 300, "fields": {"is_boss": 1}})",
            goblin(1, 300)};
        for (int i = 0; i < 10; ++i)
            points.push_back(R"({"type": "enemy_1004_create_obj", "x": )" +
                             std::to_string(400 + 100 * i) + R"(, "y": 300})");
        enter_level(points);
        eng::Rng replay = eng::game_rng();
        const int wanted = c.low + static_cast<int>(replay.irandom_range(0, c.high - c.low));
        run().frame();
        int marked = 0;
        for (const parent_entity_creater* p : all<parent_entity_creater>()) {
            if (p->champ_fix != 1) continue;
            ++marked;
            EXPECT_EQ(p->spawn_id, 1004);
        }
        EXPECT_EQ(marked, wanted);
    }

    // Few eligible points give fewer champions; none give none, and no draw.
    game_run_.boot();
    g2().stage_difficulty = 2;
    enter_level({kPlayer, R"({"type": "enemy_1004_create_obj", "x": 400, "y": 300})"});
    run().frame();
    EXPECT_EQ(all<parent_entity_creater>()[0]->champ_fix, 1);
    game_run_.boot();
    enter_level({});
    eng::Rng replay = eng::game_rng();
    run().frame();
    replay.irandom_range(0, 7);  // the bounty roll alone
    EXPECT_EQ(eng::game_rng().next_u64(), replay.next_u64());
    EXPECT_EQ(manager().finished, 0);  // a map with nothing at all, not even a player
}

// A seed whose first whole draw 0..7 is 0 (the crate shows) or not.
std::uint64_t seed_with_first_draw(bool zero) {
    for (std::uint64_t s = 1;; ++s)
        if ((eng::Rng(s).irandom_range(0, 7) == 0) == zero) return s;
}

TEST_F(WaveManager, TheBountyCrateShowsOnceARunAtItsChanceWithItsGold) {
    const char* const kCrate = R"({"type": "npc_bounty_crate_obj", "x": 800, "y": 300})";
    struct Case {
        const char* name;
        bool shows;
        int already;
        std::vector<std::string> crates;
        int marked;
    };
    const Case cases[] = {
        {"the roll succeeds", true, 0, {kCrate, kCrate}, 1},
        {"the roll fails", false, 0, {kCrate}, 0},
        {"already shown this run", true, 1, {kCrate}, 1},
        {"no crate here", true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_run_.boot();
        g2().bounty_is_spawn = c.already;
        enter_level(c.crates);
        g2().stage_lv = 3;
        eng::game_rng().set_seed(seed_with_first_draw(c.shows));
        eng::Rng replay = eng::game_rng();
        run().frame();
        EXPECT_EQ(g2().bounty_is_spawn, c.marked);
        const bool revealed = c.shows && c.already == 0;
        if (revealed) replay.irandom_range(0, 7);
        for (const npc_bounty_crate_obj* crate : all<npc_bounty_crate_obj>()) {
            EXPECT_EQ(crate->visible, revealed);
            if (!revealed) continue;
            const auto per_level = static_cast<eng::Real>(replay.irandom_range(10, 25));
            EXPECT_EQ(crate->gold_amount,
                      std::ceil(std::max(3 * per_level, 50.0) / crate->gold_count));
        }
    }
}

// A seed whose first whole draw 1..100 is at most the chance, or above it.
std::uint64_t seed_with_roll(int chance, bool within) {
    for (std::uint64_t s = 1;; ++s)
        if ((eng::Rng(s).irandom_range(1, 100) <= chance) == within) return s;
}

class AllyRoll : public WaveManager {
  protected:
    // The map with the player and nothing else, up to the frame before the
    // ally timer: it runs three frames after the map start.
    void map_before_roll(bool call) {
        enter_level({kPlayer});
        run().run(3);
        if (call) run().world.first<sys_pc_info_obj>()->call_item = 1;
    }
    // The notices the message panel shows or holds, the one shown first.
    std::vector<std::string> messages() {
        std::vector<std::string> shown;
        for (const sys_hud_game_msg* panel : all<sys_hud_game_msg>()) {
            shown.push_back(panel->hud_string);
            for (const HudMessage& m : panel->a) shown.push_back(m.text);
        }
        return shown;
    }
    std::vector<sys_entity*> allies() {
        std::vector<sys_entity*> found;
        for (sys_entity* e : team(0))
            if (e->is_player == 0) found.push_back(e);
        return found;
    }
};

TEST_F(AllyRoll, WithoutTheCallTheLevelsChanceBringsOneAllyARun) {
    map_before_roll(false);
    g2().stage_lv = 5;
    eng::game_rng().set_seed(seed_with_roll(8, true));  // level 10: 8 %
    eng::Rng replay = eng::game_rng();
    run().frame();
    ASSERT_EQ(count<ally_create_obj>(), 1);
    const ally_create_obj& order = *all<ally_create_obj>()[0];
    replay.irandom_range(1, 100);
    replay.irandom_range(0, 2);  // the order's own pick at its creation
    const int character = replay.irandom_range(0, 1) == 0 ? 1 : 2;
    const eng::Real level = 5 - static_cast<eng::Real>(replay.irandom_range(0, 2));
    EXPECT_EQ(order.spawn_id, character);
    EXPECT_EQ(order.creater_id, g2().player_id);
    EXPECT_EQ(order.spawn_lv, level);
    EXPECT_EQ(order.atk_lv, level - static_cast<eng::Real>(replay.irandom_range(0, 10)));
    EXPECT_EQ(order.def_lv, level - static_cast<eng::Real>(replay.irandom_range(0, 5)));
    EXPECT_EQ(order.w_grade, 0);
    EXPECT_EQ(order.return_time, -1);
    EXPECT_EQ(g2().ally_is_spawn, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Adventurer Appears"});
    ASSERT_EQ(allies().size(), 1u);
    const sys_entity& ally = *allies()[0];
    EXPECT_EQ(ally.e_id, character);
    EXPECT_EQ(ally.summoner_id, g2().player_id);
    EXPECT_EQ(ally.e_status_0[1][1], level);
    EXPECT_EQ(ally.e_drop[0][1], -1);
    run().frame();
    EXPECT_EQ(count<ally_create_obj>(), 0);

    // The next map of the run rolls no more.
    ASSERT_TRUE(run().rooms.goto_room(story_map_room(1, 1, 1)));
    run().frame();
    run().world.create<player_create_obj>(300, 300);
    run().run(4);
    EXPECT_TRUE(allies().empty());
    EXPECT_EQ(count<ally_create_obj>(), 0);
}

TEST_F(AllyRoll, TheCallBringsTheSameAllyOnEveryMapOfTheRun) {
    map_before_roll(true);
    run().frame();
    const sys_pc_info_obj& carry = *run().world.first<sys_pc_info_obj>();
    const int character = carry.call_item_char;
    const int grade = carry.call_item_wgrade;
    EXPECT_TRUE(character == 1 || character == 2) << character;
    EXPECT_GE(grade, 1);  // grade 0 weighs nothing
    EXPECT_EQ(carry.call_item_agrade, grade);
    ASSERT_EQ(count<ally_create_obj>(), 1);
    const ally_create_obj& order = *all<ally_create_obj>()[0];
    EXPECT_EQ(order.spawn_id, character);
    EXPECT_EQ(order.spawn_lv, 10);
    EXPECT_EQ(order.w_grade, 3 * grade);
    EXPECT_EQ(order.a_grade, 3 * grade);
    EXPECT_EQ(order.atk_lv, 10 - 1.5 + grade);
    EXPECT_EQ(order.def_lv, std::round(10 + 1.6 * grade));
    EXPECT_EQ(order.return_time, 300);
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(allies().size(), 1u);
    EXPECT_EQ(allies()[0]->e_id, character);

    ASSERT_TRUE(run().rooms.goto_room(story_map_room(1, 1, 1)));
    run().frame();
    run().world.create<player_create_obj>(300, 300);
    run().run(4);
    ASSERT_EQ(allies().size(), 1u);
    EXPECT_EQ(allies()[0]->e_id, character);
    EXPECT_EQ(carry.call_item_wgrade, grade);
}

TEST_F(AllyRoll, ARollWithoutAPlayerStillMarksTheRunAndTutorialsRollNothing) {
    enter_level({});
    run().run(3);
    eng::game_rng().set_seed(seed_with_roll(16, true));
    g2().ally_is_spawn = 0;
    sv_set(g2().sv_char_offset + cb_level, 1);
    run().frame();
    EXPECT_EQ(g2().ally_is_spawn, 1);
    EXPECT_EQ(count<ally_create_obj>(), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Adventurer Appears"});
    run().world.destroy_type(eng::type_of<sys_pc_info_obj>());

    for (const int room : {kRoomTutorial0, kRoomTutorial1}) {
        SCOPED_TRACE(room);
        g2().ally_is_spawn = 0;
        enter(room);
        run().world.create<sys_pc_info_obj>(0, 0)->call_item = 1;
        run().world.create<player_create_obj>(300, 300);
        run().run(5);
        EXPECT_EQ(g2().ally_is_spawn, 0);
        EXPECT_TRUE(allies().empty());
    }
}

}  // namespace
}  // namespace vm
