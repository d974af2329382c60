/*
 * Checks the two wave modes, survival and defence, first through their rule functions with plain
 * numbers and then by running their rooms. The room tests enter a room with a start step, let the
 * second frame run the start, and then force single events by setting a mode timer to 1. The wave
 * timer opens a wave and arms the spawn timer, and each spawn round arms the next one. Results are
 * read from the mode object, the shared state in g2() and the instances in the world. Tests that
 * need a fresh run boot again and choose the character anew.
 */
#include "game/stage/modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/data/entity_tuning.h"
#include "game/effects/boss_marker.h"
#include "game/stage/ally_order.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/carry_over.h"
#include "game/stage/game_over.h"
#include "game/stage/result.h"
#include "game/stage/spawn_marker.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_game_msg.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using eng::Real;
using stage_test::StageTest;

TEST(ModeRules, TheStartStepGivesTheFirstWaveItsCountLimitAndTier) {
    struct Case {
        int step;
        int wave, start_wave, limit, difficulty;
    };
    // Step n starts at wave 6 x n, held at 72 from step 12 on, and step 0 starts at wave 1. The
    // second number then rises with the waves, from 1 after step 0 and from 0 after a later step,
    // so a later start has the limit 9.
    const Case cases[] = {{0, 1, 1, 6, 0},   {1, 6, 0, 9, 0},   {4, 24, 0, 9, 0},
                          {5, 30, 0, 9, 1},  {8, 48, 0, 9, 1},  {9, 54, 0, 9, 2},
                          {12, 72, 0, 9, 2}, {13, 72, 0, 9, 2}, {40, 72, 0, 9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const ModeStart s = mode_start(c.step);
        EXPECT_EQ(s.wave, c.wave);
        EXPECT_EQ(s.start_wave, c.start_wave);
        EXPECT_EQ(mode_enemy_limit(s.wave, s.start_wave), c.limit);
        EXPECT_EQ(mode_tier(s.wave, 0), c.difficulty);
    }
    // The tier follows the level; below 25 the difficulty stays as it was.
    for (const auto& [level, tier] : {std::pair{24, 0}, {25, 1}, {48, 1}, {49, 2}})
        EXPECT_EQ(mode_tier(level, 0), tier) << level;
    // A level below 25 does not lower a difficulty that is already higher.
    EXPECT_EQ(mode_tier(24, 2), 2);
    // From wave 1 the limit grows 6, 8, ... to 15; from a later start 9, 10, ...
    for (const auto& [wave, start_wave, limit] : {std::tuple{1, 1, 6},
                                                  {2, 2, 8},
                                                  {5, 5, 14},
                                                  {6, 6, 15},
                                                  {9, 9, 15},
                                                  {7, 1, 10},
                                                  {8, 2, 11},
                                                  {30, 6, 15}})
        EXPECT_EQ(mode_enemy_limit(wave, start_wave), limit) << wave << " " << start_wave;
}

TEST(ModeRules, MidBossesAndBossesComeEverySixWavesFromTheStartAndChampionsEveryWave) {
    eng::Rng rng(7);
    // From wave 1 the start wave is the wave.
    for (int wave = 1; wave <= 36; ++wave) {
        SCOPED_TRACE(wave);
        const WaveSchedule s = mode_wave_schedule(wave, wave, rng);
        // Mid bosses and bosses each repeat every twelve waves and lie six apart, so 5 and 17 are
        // mid bosses with the boss 11 between them.
        const bool mid = wave == 5 || wave == 17 || wave == 29;
        const bool boss = wave == 11 || wave == 23 || wave == 35;
        EXPECT_EQ(s.mid_boss_spawn, mid ? 1 : 0);
        EXPECT_EQ(s.boss_spawn, boss ? 1 : 0);
        // The champion count is random only on waves 3, 9, 15 and so on, hence a range here and an
        // exact 1 elsewhere.
        if (wave % 6 == 3) {
            EXPECT_GE(s.champ_spawn, 2);
            EXPECT_LE(s.champ_spawn, 4);
        } else {
            EXPECT_EQ(s.champ_spawn, 1);
        }
    }
    // From a start W the same pattern counts from W: a mid boss at W + 5, a
    // boss at W + 11, the next mid boss at W + 17.
    for (const int start : {6, 24}) {
        for (int wave = start; wave < start + 24; ++wave) {
            // The second argument decides, not the wave number. From start 6, wave 11 has the
            // count 5 and brings a mid boss, although wave 11 of a run from wave 1 brings a boss.
            const int counted = wave - start;
            const WaveSchedule s = mode_wave_schedule(wave, counted, rng);
            EXPECT_EQ(s.mid_boss_spawn, counted == 5 || counted == 17 ? 1 : 0) << wave;
            EXPECT_EQ(s.boss_spawn, counted == 11 || counted == 23 ? 1 : 0) << wave;
        }
    }
}

TEST(ModeRules, BossesArePickedByTheCharactersLevelAndNoneBelowTheFirstRow) {
    using Types = std::vector<int>;
    struct Case {
        bool mid;
        int level;
        Types types;
    };
    // Each higher row adds a type and keeps the earlier ones, so a strong character can still meet
    // the first boss. Below the first row, level 3 for mid bosses and 6 for bosses, the list is
    // empty and the caller must cope with having no choice.
    const Case cases[] = {
        {true, 1, {}},
        {true, 2, {}},
        {true, 3, {1007}},
        {true, 8, {1007}},
        {true, 9, {1007, 1016}},
        {true, 15, {1007, 1016, 1026}},
        {true, 21, {1007, 1016, 1026, 1036}},
        {false, 5, {}},
        {false, 6, {1008}},
        {false, 11, {1008}},
        {false, 12, {1008, 1017}},
        {false, 24, {1008, 1017, 1037}},
        {false, 80, {1008, 1017, 1037}},
    };
    for (const Case& c : cases) {
        const std::span<const int> got = mode_boss_choices(c.mid, c.level);
        // A span has no comparison of its own, so its items are copied into a vector first.
        EXPECT_EQ(Types(got.begin(), got.end()), c.types) << c.mid << " " << c.level;
    }
}

TEST(ModeRules, SpawnRoundsComeFasterWaveByWave) {
    // The values fit 200 + 100 x (1 - sin(15 degrees x wave)): wave 2 gives 200 + 50 = 250. From
    // wave 6 on the gap stays at 200 instead of rising again with the sine.
    const Real survival[] = {274.1, 250, 229.3, 213.4, 203.4, 200, 200};
    for (int wave = 1; wave <= 7; ++wave) {
        EXPECT_NEAR(survival_round_gap(wave, false), survival[wave - 1], 0.1) << wave;
        // The flag adds a fixed 180 frames, the longer pause of a round that begins a new wave.
        EXPECT_NEAR(survival_round_gap(wave, true), survival[wave - 1] + 180, 0.1) << wave;
    }
    // These fit 220 + 80 x (1 - sin(30 degrees x wave)), so wave 1 gives 260. The gap stays at 220
    // from wave 3 on.
    const Real defence[] = {260, 230.7, 220, 220};
    for (int wave = 1; wave <= 4; ++wave)
        EXPECT_NEAR(defence_round_gap(wave), defence[wave - 1], 0.1) << wave;
}

TEST(ModeRules, CratesPayByTheWavesLevelAndDifficultyRaisedByTheEquipmentsBonus) {
    using Bonus = std::array<double, 3>;
    struct Case {
        int level, difficulty;
        Real u;
        Bonus bonus;
        Real want;
    };
    // Experience: 15 x ceil(min(L, 80) x 24 x 0.75 x d x u), the bonus before
    // the 15.
    const Case exp[] = {
        {2, 0, 1, {0, 0, 0}, 15 * 36},      {2, 0, 1, {0.5, 0, 0}, 15 * 54},
        {2, 0, 0.95, {0.5, 0, 0}, 15 * 53},  // ceil(34.2) = 35, x 1.5
        {2, 0, 1, {0.5, -0.2, 0}, 15 * 47},  // any slot above 0 sums all three
        {2, 0, 1, {0, -0.5, 0}, 15 * 36},   {30, 1, 1, {0, 0, 0}, 15 * 675},
        {100, 2, 1, {0, 0, 0}, 15 * 2016},
    };
    for (const Case& c : exp)
        EXPECT_EQ(survival_crate_exp(c.level, c.difficulty, c.u, c.bonus), c.want)
            << c.level << " " << c.u << " " << c.bonus[0];
    // Gold: 15 x round(ceil(max(8, min(L, 80) x 3 x d) x u) / 3).
    const Case gold[] = {
        {2, 0, 0.95, {0, 0, 0}, 45},  {2, 0, 1.05, {0, 0, 0}, 45}, {10, 0, 1, {0, 0, 0}, 150},
        {10, 0, 1, {0, 0.5, 0}, 225}, {30, 1, 1, {0, 0, 0}, 570},  // round(ceil(112.5) / 3) = 38
        {90, 2, 1, {0, 0, 0}, 1560},  // 80 x 3.9 = 312, round(104) = 104
    };
    for (const Case& c : gold)
        EXPECT_EQ(defence_crate_gold(c.level, c.difficulty, c.u, c.bonus), c.want)
            << c.level << " " << c.u << " " << c.bonus[1];
}

TEST(ModeRules, TheAllysChanceFallsWithTheCharactersLevel) {
    // The chance steps down at levels 10, 20 and 30, so each pair of cases sits on the two sides
    // of a step.
    for (const auto& [level, chance] :
         {std::pair{1, 16}, {9, 16}, {10, 8}, {19, 8}, {20, 3}, {29, 3}, {30, 1}, {80, 1}})
        EXPECT_EQ(mode_ally_chance(level), chance) << level;
}

// A seed whose first whole draw 1..100 is at most the chance, or above it.
std::uint64_t seed_with_roll(int chance, bool within) {
    // The search has no upper bound, so the chance must leave both outcomes possible. A chance of
    // 0 with within set would never end.
    for (std::uint64_t s = 1;; ++s)
        if ((eng::Rng(s).irandom_range(1, 100) <= chance) == within) return s;
}

// A mode room entered with character 0 at level 10 and the start step given.
class Modes : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // The character is chosen before the two values are stored, because their slots are
        // counted from sv_char_offset. Level 10 also fixes the ally chance at 8 for the tests
        // below.
        x_set_character(0);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, 10);
    }

    // The room's first frame: the player spawns at its end step.
    template <class M>
    M& enter_mode(int step = 0) {
        // The start step has to be in place before the room is entered, because the mode takes its
        // wave from it while it is being created.
        g2().wave_status = step;
        enter(std::is_same_v<M, sys_mode_defence> ? kRoomDefence : kRoomSurvival);
        M* m = run().world.first<M>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // The second frame runs the start.
    template <class M>
    M& started(int step = 0) {
        M& m = enter_mode<M>(step);
        // The first frame lets the player spawn and the second runs the start. enemy_t_id changes
        // from 0 to 1 there, which makes it the sign that the start has run.
        run().frame();
        run().frame();
        EXPECT_EQ(m.enemy_t_id, 1);
        return m;
    }

    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        // The pointers are good only until their instances are destroyed, so callers collect again
        // after frames in which something may have died.
        run().world.for_each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    std::vector<sys_entity*> team(int t) {
        std::vector<sys_entity*> found;
        run().world.for_each<sys_entity>([&](sys_entity& e) {
            // The matches are gathered before the caller acts, so kill_team can destroy them
            // without changing the world in the middle of the walk.
            if (e.t_id == t) found.push_back(&e);
        });
        return found;
    }
    std::vector<sys_entity*> of_type(int type) {
        std::vector<sys_entity*> found;
        run().world.for_each<sys_entity>([&](sys_entity& e) {
            if (e.e_id == type) found.push_back(&e);
        });
        return found;
    }
    sys_entity* player() { return run().world.get<sys_entity>(g2().player_id); }
    std::vector<std::string> banners() {
        std::vector<std::string> texts;
        for (const sys_hud_game_hmsg* b : all<sys_hud_game_hmsg>()) texts.push_back(b->hud_string);
        return texts;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> shown;
        for (const sys_hud_game_msg* panel : all<sys_hud_game_msg>()) {
            // A panel holds one line itself and further ones in its list, so both are gathered.
            // Reading only the list would miss a single message.
            shown.push_back(panel->hud_string);
            for (const HudMessage& m : panel->a) shown.push_back(m.text);
        }
        return shown;
    }
    // Runs the mode's timer at the next frame.
    void run_timer(sys_mode_maneger& m, int timer) {
        // A timer at 1 runs out in the next frame, whatever it held before. That frame may arm the
        // same timer again, so its value afterwards is the length of the next wait.
        m.time[static_cast<std::size_t>(timer)] = 1;
        run().frame();
    }
    void kill_team(int t) {
        // This removes the instances outright, without the death that follows from HP 0.
        for (sys_entity* e : team(t)) run().world.destroy(e->id());
    }
};

TEST_F(Modes, ARunStartsOnItsSecondFrameWithTheStartStepsWaveAndCountsNothingBeforeIt) {
    struct Case {
        int step, wave, start_wave, level, difficulty;
    };
    for (const Case c : {Case{0, 1, 1, 1, 0}, Case{4, 24, 0, 24, 0}, Case{5, 30, 0, 30, 1},
                         Case{12, 72, 0, 72, 2}}) {
        SCOPED_TRACE(c.step);
        // Each case needs an untouched run, since the start writes level, difficulty and record
        // into the shared state.
        game_run_.boot();
        auto& m = enter_mode<sys_mode_survival>(c.step);
        EXPECT_EQ(m.wave, c.wave);
        EXPECT_EQ(m.start_wave, c.start_wave);
        // The limit still holds its first value of 10 here; the first round of survival replaces
        // it with the wave's own.
        EXPECT_EQ(m.enemy_limit, 10);
        EXPECT_EQ(g2().stage_lv, c.level);
        EXPECT_EQ(g2().stage_difficulty, c.difficulty);
        EXPECT_EQ(g2().stage_mode, 2);
        EXPECT_EQ(g2().record, 0);
        EXPECT_EQ(m.s_string, "WAVE " + std::to_string(c.wave));
        run().frame();
        // After one frame the start has not run yet, as the player it needs spawns only at the end
        // of that frame.
        EXPECT_EQ(m.enemy_t_id, 0);
        ASSERT_NE(player(), nullptr) << "the player stands by the second frame";
        run().frame();
        EXPECT_EQ(m.enemy_t_id, 1);
        EXPECT_EQ(m.time[sys_mode_maneger::kWaveTimer], 60);
        EXPECT_EQ(g2().stage_score[1][0], 0) << "no play time before the first round";
    }
}

TEST_F(Modes, SurvivalRoundsDropThreeToFiveMonstersAtTheViewsEdgesUpToTheWavesLimit) {
    auto& m = started<sys_mode_survival>();
    run_timer(m, sys_mode_maneger::kWaveTimer);
    EXPECT_EQ(banners(), std::vector<std::string>{"Start"});
    // The start banner and the first monsters are separate events: the wave timer shows the banner
    // and arms the spawn timer for 30 frames, and record stays 0 until that runs out.
    EXPECT_NEAR(m.time[sys_mode_maneger::kSpawnTimer], 30, 1);
    EXPECT_EQ(g2().record, 0);

    run_timer(m, sys_mode_maneger::kSpawnTimer);
    const eng::View view = run().rooms.view();
    EXPECT_EQ(g2().record, 1);
    EXPECT_EQ(m.enemy_limit, 6);
    const std::vector<sys_entity*> first = team(1);
    EXPECT_GE(first.size(), 3u);
    EXPECT_LE(first.size(), 5u);
    EXPECT_EQ(m.enemy_size, static_cast<int>(first.size()));
    // spawn_count adds up the spawns of the wave and enemy_size the monsters in the field. They
    // agree only as long as nothing has died.
    EXPECT_EQ(m.spawn_count, m.enemy_size);
    for (const sys_entity* e : first) {
        // The monsters arrive 200 px outside either side of the view, with some scatter, so 40 px
        // of tolerance is allowed.
        const bool left = std::abs(e->x - (view.x - 200)) < 40;
        const bool right = std::abs(e->x - (view.x + view.w + 200)) < 40;
        EXPECT_TRUE(left || right) << e->x;
        EXPECT_TRUE(e->e_id == 1010 || e->e_id == 1013 || e->e_id == 1015) << e->e_id;
        EXPECT_EQ(e->chase_time, 999999);
        EXPECT_EQ(e->e_drop[0][1], -1) << "no experience";
        EXPECT_EQ(e->e_drop[0][2], -1) << "no gold";
        EXPECT_EQ(e->e_ai[1][0], run().rooms.state().width);
    }
    EXPECT_NEAR(m.time[sys_mode_maneger::kSpawnTimer], 274, 1);
    // Nobody dies: the rounds fill the field up to the limit of 6 and no more.
    for (int i = 0; i < 4; ++i) run_timer(m, sys_mode_maneger::kSpawnTimer);
    EXPECT_EQ(team(1).size(), 6u);
    EXPECT_EQ(m.enemy_size, 6);
}

TEST_F(Modes, TheTwentyFifthSpawnBeginsWaveTwoWithACrateAChampionAndALaterRound) {
    auto& m = started<sys_mode_survival>();
    // The next monster is the 25th, so the wave changes in the middle of the round and the rest of
    // that round already belongs to wave 2.
    m.spawn_count = 24;
    const Real bonus = g2().stage_score[1][3];
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    EXPECT_EQ(m.wave, 2);
    EXPECT_EQ(m.start_wave, 2);
    EXPECT_EQ(g2().stage_lv, 2);
    EXPECT_EQ(m.s_string, "WAVE 2");
    EXPECT_EQ(g2().stage_score[1][3], bonus + 500);
    ASSERT_EQ(all<npc_bounty_crate_obj>().size(), 1u);
    const npc_bounty_crate_obj& crate = *all<npc_bounty_crate_obj>()[0];
    EXPECT_TRUE(crate.visible);
    EXPECT_EQ(crate.image_xscale, 0.75);
    EXPECT_EQ(crate.exp_count, 8);
    // 15 x ceil(2 x 24 x 0.75 x u), u in [0.95, 1]: 35 or 36.
    EXPECT_TRUE(crate.exp_amount == 66 || crate.exp_amount == 68) << crate.exp_amount;
    EXPECT_EQ(crate.gold_amount, 0);
    EXPECT_EQ(crate.item_per, -1);
    EXPECT_EQ(crate.rune_per, -1);
    EXPECT_GE(crate.x, 200);
    EXPECT_LE(crate.x, run().rooms.state().width - 200);
    // The round went on after the 25th spawn: the next one took the champion.
    EXPECT_EQ(m.champ_spawn, 0);
    int champions = 0;
    for (const eff_boss* marker : all<eff_boss>()) champions += marker->type == 0;
    EXPECT_EQ(champions, 1);
    // The round that changed the wave waits for the gap of wave 2 plus the fixed pause, so it is
    // not the gap of wave 1 that counts.
    EXPECT_NEAR(m.time[sys_mode_maneger::kSpawnTimer], 180 + 250, 1);
}

TEST_F(Modes, AtMostTwoStraysARoundAreDroppedBackAtTheBandsEnds) {
    auto& m = started<sys_mode_survival>();
    const Real width = run().rooms.state().width;
    const Real height = run().rooms.state().height;
    std::vector<eng::InstId> strays;
    for (const auto& [x, y] :
         {std::pair{width - 10, 600.0}, {width - 20, 600.0}, {1280, height + 50}})
        strays.push_back(re_entity_create(x, y, 1010, 1, 0, 0));
    // A count far above the limit stops new spawns, so whatever turns up at the ends of the band
    // must be a moved stray.
    m.enemy_size = 99;  // no spawns in this round
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    const eng::View view = run().rooms.view();
    // The band reaches 200 px past the view on both sides but is cut off at the room's ends, so a
    // stray is never put outside the room.
    const Real left = std::max<Real>(0, view.x - 200);
    const Real right = std::min(width, view.x + view.w + 200);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* a = run().world.get<sys_entity>(strays[i]);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(std::abs(a->x - left) < 1 || std::abs(a->x - right) < 1) << a->x;
        EXPECT_LT(a->y, 100) << "dropped in from the top";
    }
    const auto* third = run().world.get<sys_entity>(strays[2]);
    // The third may have fallen far enough to be removed by now, so both outcomes are accepted as
    // long as it was not brought back.
    EXPECT_TRUE(third == nullptr || third->y > height) << "the third waits for the next round";
}

TEST_F(Modes, AGoblinArchersDeathIsNotRecountedAndLeavesTheCountOneTooHigh) {
    auto& m = started<sys_mode_survival>();
    const eng::InstId archer = re_entity_create(1200, 600, 1018, 1, 0, 0);
    const eng::InstId goblin = re_entity_create(1400, 600, 1010, 1, 0, 0);
    // The two were created directly and not by a spawn round, so only a recount makes the mode
    // aware of them.
    run_timer(m, sys_mode_maneger::kRecountTimer);
    EXPECT_EQ(m.enemy_size, 2);
    const auto die = [&](eng::InstId id) {
        // Setting the HP to 0 lets the actor die in its own way, over up to 120 frames, where a
        // plain destroy would skip that. The extra frame at the end gives the mode time to react.
        run().world.get<sys_entity>(id)->e_status_1[1] = 0;
        for (int i = 0; i < 120 && run().world.exists(id); ++i) run().frame();
        ASSERT_FALSE(run().world.exists(id));
        run().frame();
    };
    die(archer);
    EXPECT_EQ(m.enemy_size, 2);
    die(goblin);
    // The goblin's death sets off a full recount, so the count falls from 2 straight to 0 and the
    // archer's error disappears with it.
    EXPECT_EQ(m.enemy_size, 0);
}

TEST_F(Modes, ABossWantedBelowItsLevelKeepsTheBasePickWithTheAdditionsMarkerAndBanner) {
    // Level 2 is below the first mid boss row at 3, so the list of choices is empty when the round
    // asks for a boss.
    sv_set(g2().sv_char_offset + cb_level, 2);
    auto& m = started<sys_mode_survival>();
    m.mid_boss_spawn = 1;
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    EXPECT_EQ(m.mid_boss_spawn, 0);
    const std::vector<std::string> shown = banners();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Boss Monster Appears!!"), shown.end());
    const eff_boss* marker = nullptr;
    for (const eff_boss* b : all<eff_boss>())
        if (b->type == 1) marker = b;
    ASSERT_NE(marker, nullptr);
    // The marker's follow_id leads to the very monster that was chosen; its type alone would not
    // tell it from the others of the round.
    auto* boss = run().world.get<sys_entity>(marker->follow_id);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->e_id == 1010 || boss->e_id == 1013 || boss->e_id == 1015) << boss->e_id;
    EXPECT_EQ(boss->is_boss, 0) << "no boss presentation";
    // A plain monster of the same type is the yardstick, so the differences of 0.5 and 0.75 are
    // only what the boss treatment added.
    const eng::InstId plain = re_entity_create(1000, 600, boss->e_id, 1, 0, 0);
    const auto* ref = run().world.get<sys_entity>(plain);
    EXPECT_NEAR(boss->e_status_etc[0][kEtcLevel], ref->e_status_etc[0][kEtcLevel] + 0.5, 1e-9);
    EXPECT_NEAR(boss->e_status_etc[0][kEtcHp], ref->e_status_etc[0][kEtcHp] + 0.75, 1e-9);
}

TEST_F(Modes, SurvivalIsLostOnceWhenThePlayerIsGone) {
    auto& m = started<sys_mode_survival>();
    // The difficulty is raised beforehand so that the reset to 0 can be seen.
    g2().stage_difficulty = 1;
    run().world.destroy(g2().player_id);
    run().frame();
    const sys_game& game = *stage_controller();
    EXPECT_EQ(game.time[kTimerGameOver], 120);
    EXPECT_EQ(game.time[kTimerAfterDeath], 390);
    EXPECT_EQ(m.lose_check, 1);
    EXPECT_EQ(g2().record, 0);
    EXPECT_EQ(g2().stage_difficulty, 0);
    // A loss stops each of the mode's timers by setting it to -1, so no further round or wave
    // starts.
    for (const Real t : m.time) EXPECT_EQ(t, -1);
    // lose_check keeps the loss from being handled again. If it were, the timer would be back at
    // 120 instead of counting down.
    run().frame();
    EXPECT_LT(game.time[kTimerGameOver], 120) << "armed once";
}

TEST_F(Modes, AnAllyMayJoinAtTheStartOnceARunByTheLevelsChance) {
    enter_mode<sys_mode_survival>();
    // The stage level is raised between the first frame and the start, so that taking 0 to 2 off
    // it leaves a level that can be told apart.
    g2().stage_lv = 5;
    run().frame();
    eng::game_rng().set_seed(seed_with_roll(8, true));  // level 10: 8 %
    // The copy draws the same numbers as the game. Its draws must follow the game's order exactly:
    // the chance, the order's own pick, the character, then the level and the two others based on
    // it. A draw missed or added here would shift all that follow.
    eng::Rng replay = eng::game_rng();
    run().frame();
    ASSERT_EQ(all<ally_create_obj>().size(), 1u);
    const ally_create_obj& order = *all<ally_create_obj>()[0];
    replay.irandom_range(0, 99);
    replay.irandom_range(0, 2);  // the order's own pick at its creation
    // The player is character 0, so the two possible allies are 1 and 2.
    const int character = replay.irandom_range(0, 1) == 0 ? 1 : 2;
    const Real level = 5 - static_cast<Real>(replay.irandom_range(0, 2));
    EXPECT_EQ(order.spawn_id, character);
    EXPECT_EQ(order.creater_id, g2().player_id);
    EXPECT_EQ(order.spawn_lv, level);
    EXPECT_EQ(order.atk_lv, level - static_cast<Real>(replay.irandom_range(0, 10)));
    EXPECT_EQ(order.def_lv, level - static_cast<Real>(replay.irandom_range(0, 5)));
    EXPECT_EQ(order.return_time, -1);
    EXPECT_EQ(g2().ally_is_spawn, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Adventurer Appears"});

    // A roll above the chance brings nobody and leaves the run free to roll
    // again.
    game_run_.boot();
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 10);
    enter_mode<sys_mode_survival>();
    run().frame();
    eng::game_rng().set_seed(seed_with_roll(8, false));
    run().frame();
    EXPECT_TRUE(all<ally_create_obj>().empty());
    EXPECT_EQ(g2().ally_is_spawn, 0);
    EXPECT_TRUE(messages().empty());

    // Once an ally joined, the run rolls no more.
    game_run_.boot();
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 10);
    enter_mode<sys_mode_survival>();
    run().frame();
    g2().ally_is_spawn = 1;
    // This seed would bring an ally, so only the flag set above can be what prevents it.
    eng::game_rng().set_seed(seed_with_roll(8, true));
    run().frame();
    EXPECT_TRUE(all<ally_create_obj>().empty());
}

TEST_F(Modes, ABoughtCallBringsTheOtherCharacterItPickedOnceWithoutAMessage) {
    enter_mode<sys_mode_survival>();
    run().frame();
    auto* carry = run().world.first<sys_pc_info_obj>();
    ASSERT_NE(carry, nullptr);
    // The call has to be placed after the first frame and before the start, which is the frame
    // that uses it up.
    carry->call_item = 1;
    g2().ally_is_spawn = 1;  // an ally already joined: a call comes all the same
    run().frame();
    const int character = carry->call_item_char;
    EXPECT_TRUE(character == 1 || character == 2) << character;
    ASSERT_EQ(all<ally_create_obj>().size(), 1u);
    const ally_create_obj& order = *all<ally_create_obj>()[0];
    EXPECT_EQ(order.spawn_id, character);
    // A called ally has the character's level of 10, not the stage level, which is 1 here. Its
    // defence level lies 5 to 10 above that.
    EXPECT_EQ(order.spawn_lv, 10);
    EXPECT_EQ(order.atk_lv, 10);
    EXPECT_GE(order.def_lv, 15);
    EXPECT_LE(order.def_lv, 20);
    EXPECT_EQ(order.return_time, 300);
    EXPECT_EQ(order.w_grade, 0);
    EXPECT_EQ(order.a_grade, 0);
    EXPECT_TRUE(messages().empty());
    // The order only describes the ally; the actor itself appears a frame later.
    run().frame();
    ASSERT_EQ(of_type(character).size(), 1u);
    EXPECT_EQ(of_type(character)[0]->e_status_3[0], 100);
}

TEST_F(Modes, TheStoneStandsFromTheFirstFrameAndTheStartPutsThreeGuardsBesideIt) {
    auto& m = enter_mode<sys_mode_defence>();
    EXPECT_EQ(g2().stage_mode, 1);
    EXPECT_EQ(m.spawner_count, 3);
    EXPECT_EQ(m.boss_spawner_count, 1);
    ASSERT_EQ(of_type(1052).size(), 1u);
    const sys_entity& stone = *of_type(1052)[0];
    EXPECT_EQ(stone.t_id, 0);
    EXPECT_EQ(stone.is_hudtype, 2);
    EXPECT_EQ(stone.depth, 4);
    EXPECT_EQ(stone.e_status_0[1][1], 10);
    for (int bit = 1; bit <= 5; ++bit)
        EXPECT_EQ(stone.e_drop[0][static_cast<std::size_t>(bit)], -1);

    run().frame();
    run().frame();
    // The stone is there from the beginning, but the mode's id and HP for it are checked only
    // after the start.
    EXPECT_EQ(m.def_id, stone.id());
    EXPECT_EQ(m.def_hp, stone.e_status_1[1]);
    EXPECT_EQ(m.ally_size, 3);
    EXPECT_EQ(m.enemy_size, 0);
    int guards = 0;
    for (const sys_entity* e : team(0)) {
        // Team 0 also holds the player and the stone, so the guards are picked out by their two
        // types. ally_size counts just these guards.
        if (e->e_id != 1050 && e->e_id != 1051) continue;
        ++guards;
        EXPECT_EQ(e->summoner_id, g2().player_id);
        // Guards are placed up to 100 px to either side of the stone, with 1 px allowed for
        // movement.
        EXPECT_LE(std::abs(e->x - m.def_x), 101);
        EXPECT_EQ(e->e_ai_patrol_target, stone.id());
        EXPECT_EQ(e->e_ai_patrol_return, 300);
        // At stage level 1 the formula gives max(1, 0) = 1, so the lower bound is what decides
        // here.
        EXPECT_EQ(e->e_status_0[1][1], 1) << "level max(1, stage level - 1)";
    }
    EXPECT_EQ(guards, 3);
}

TEST_F(Modes, TheStoneCountsEachNewLowOnceAndAfterAHealOnlyBelowTheOldLow) {
    auto& m = started<sys_mode_defence>();
    sys_entity& stone = *run().world.get<sys_entity>(m.def_id);
    const Real full = stone.e_status_1[1];
    const auto hits = [] { return g2().stage_score[5][0]; };
    struct Step {
        Real hp;
        Real counted;
    };
    // A frame each: a low, the same HP, a deeper low, a heal, a fall still
    // above the old low, a fall below it.
    const Step steps[] = {{full - 10, 1}, {full - 10, 1},  {full - 200, 2},
                          {full - 50, 2}, {full - 150, 2}, {full - 210, 3}};
    for (const Step& s : steps) {
        // The HP is written directly and one frame follows, because the mode compares it with the
        // lowest value so far once per frame. Two changes within a frame would count as one.
        stone.e_status_1[1] = s.hp;
        run().frame();
        EXPECT_EQ(hits(), s.counted) << s.hp;
    }
    // def_hp holds the lowest HP reached, not the current one, and so a heal leaves it alone.
    EXPECT_EQ(m.def_hp, full - 210);
}

TEST_F(Modes, EachWaveStartRefillsTheGuardsAndAnnouncesTheWave) {
    auto& m = started<sys_mode_defence>();
    std::vector<sys_entity*> guards;
    for (sys_entity* e : team(0))
        if (e->e_id == 1050 || e->e_id == 1051) guards.push_back(e);
    ASSERT_EQ(guards.size(), 3u);
    // One guard is taken away first. The wave start must replace just this one, which ends at 3
    // and not at 5 or 6.
    run().world.destroy(guards[0]->id());
    run_timer(m, sys_mode_maneger::kWaveTimer);
    EXPECT_EQ(g2().record, 1);
    EXPECT_EQ(banners(), std::vector<std::string>{"Wave 1 Start"});
    EXPECT_EQ(m.enemy_limit, 6);
    EXPECT_EQ(m.champ_spawn, 1);
    EXPECT_EQ(m.ally_size, 3);
    int now = 0;
    for (const sys_entity* e : team(0)) now += e->e_id == 1050 || e->e_id == 1051;
    EXPECT_EQ(now, 3);
}

TEST_F(Modes, DefenceMonstersComeFromTheRoundsMarkerAndHeadForTheStone) {
    auto& m = started<sys_mode_defence>();
    run_timer(m, sys_mode_maneger::kWaveTimer);
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    // Both timers are run in turn, because the wave timer sets the wave's limit and schedule
    // before the first round uses them.
    const std::vector<sys_entity*> monsters = team(1);
    ASSERT_GE(monsters.size(), 3u);
    // rand_spawn is read after the round, as it names the marker that this round used.
    const eng::Instance* marker =
        run().world.get(m.spawn_point_id[static_cast<std::size_t>(m.rand_spawn)]);
    ASSERT_NE(marker, nullptr);
    for (const sys_entity* e : monsters) {
        EXPECT_NEAR(e->x, marker->x, 2);
        EXPECT_TRUE(e->e_id == 1002 || e->e_id == 1006 || e->e_id == 1000) << e->e_id;
        EXPECT_EQ(e->e_ai_patrol, 1);
        // The monsters patrol toward the stone's x and also have it as their target, so they go
        // for it even when the player is far away.
        EXPECT_EQ(e->patrol_x, m.def_x);
        EXPECT_EQ(e->e_ai_patrol_target, m.def_id);
        EXPECT_EQ(e->enemy_near, m.def_id);
    }
    // This is the first defence gap, without the extra pause that survival adds at a new wave.
    EXPECT_NEAR(m.time[sys_mode_maneger::kSpawnTimer], 260, 1);

    // A boss comes from the boss marker.
    kill_team(1);
    // Wave 1 has no mid boss of its own, so one is asked for by hand. The field is cleared first
    // to leave room under the limit.
    m.mid_boss_spawn = 1;
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    const eng::Instance* boss_marker = run().world.get(m.boss_spawn_point_id[0]);
    const eff_boss* boss_mark = nullptr;
    for (const eff_boss* b : all<eff_boss>())
        if (b->type == 1) boss_mark = b;
    ASSERT_NE(boss_mark, nullptr);
    const auto* boss = run().world.get<sys_entity>(boss_mark->follow_id);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->e_id, 1007) << "level 10: a goblin captain";
    EXPECT_NEAR(boss->x, boss_marker->x, 2);
}

TEST_F(Modes, AClearedDefenceWavePaysEightPiecesOfSixGoldHealsTheStoneAndSendsTheGuardsAway) {
    auto& m = started<sys_mode_defence>();
    run_timer(m, sys_mode_maneger::kWaveTimer);
    sys_entity& stone = *run().world.get<sys_entity>(m.def_id);
    const Real max_hp = stone.e_status_1[0];
    // With half of its HP the stone has room for the whole heal of a tenth, rounded down, so no
    // upper limit can hide part of it.
    stone.e_status_1[1] = max_hp / 2;
    // The wave's fifteen were spawned and are dead: the next round clears it.
    m.spawn_count = 15;
    const Real bonus = g2().stage_score[1][3];
    // The wave ends when its monsters have all been spawned and none is left alive, and this is
    // noticed only when the spawn timer fires.
    run_timer(m, sys_mode_maneger::kSpawnTimer);
    EXPECT_EQ(m.wave, 2);
    EXPECT_EQ(g2().stage_lv, 2);
    EXPECT_EQ(m.spawn_count, 0);
    EXPECT_EQ(m.enemy_size, -1);
    EXPECT_EQ(g2().record, 0);
    EXPECT_EQ(g2().stage_score[1][3], bonus + 500);
    EXPECT_EQ(banners(), std::vector<std::string>{"Wave 1 Clear"});
    EXPECT_EQ(all<sys_clear_obj>().size(), 1u);
    ASSERT_EQ(all<npc_bounty_crate_obj>().size(), 1u);
    const npc_bounty_crate_obj& crate = *all<npc_bounty_crate_obj>()[0];
    EXPECT_EQ(crate.gold_count, 8);
    // The crate holds 45 gold, which over 8 pieces is 5.6 each and is made whole as 6.
    EXPECT_EQ(crate.gold_amount, 6);
    EXPECT_EQ(crate.exp_amount, 0);
    EXPECT_EQ(crate.consume_per, -1);
    EXPECT_NEAR(crate.x, m.def_x, 1);
    EXPECT_EQ(stone.e_status_1[1], max_hp / 2 + std::floor(max_hp / 10));
    for (const sys_entity* e : team(0))
        EXPECT_TRUE(e->id() == m.def_id || e->is_player == 1) << "guard " << e->e_id << " left";
    EXPECT_NE(player(), nullptr);
    EXPECT_NEAR(m.time[sys_mode_maneger::kWaveTimer], 240, 1);
    // The spawn timer is left off on purpose: the wave timer's 240 frames run first and its event
    // arms the rounds again.
    EXPECT_LE(m.time[sys_mode_maneger::kSpawnTimer], 0) << "no round until the next wave";
}

TEST_F(Modes, TheDefenceIsLostWithTheStoneOrWithThePlayer) {
    struct Case {
        const char* name;
        bool stone;
        Real banner, decision;
    };
    for (const Case c :
         {Case{"the stone falls", true, 120, 390}, Case{"the player falls", false, 30, 300}}) {
        SCOPED_TRACE(c.name);
        game_run_.boot();
        x_set_character(0);
        auto& m = started<sys_mode_defence>();
        run().world.destroy(c.stone ? m.def_id : g2().player_id);
        run().frame();
        const sys_game& game = *stage_controller();
        EXPECT_EQ(game.time[kTimerGameOver], c.banner);
        EXPECT_EQ(game.time[kTimerAfterDeath], c.decision);
        EXPECT_EQ(m.lose_check, 1);
        EXPECT_EQ(g2().record, 0);
        // The stone takes its whole side with it, the player included. When the player falls, the
        // stone is still standing.
        if (c.stone) {
            EXPECT_TRUE(team(0).empty()) << "the whole side vanishes with the stone";
        } else {
            EXPECT_FALSE(of_type(1052).empty());
        }
    }
}

TEST_F(Modes, ALossUnderAnOpenResultScreenArmsNothing) {
    auto& m = started<sys_mode_survival>();
    // The result screen must be open before the player goes. The loss is then still noted in
    // lose_check, but the two game over timers stay at -1 so they do not run beneath the screen.
    re_sys_result_call(1, 1);
    ASSERT_FALSE(all<sys_result_obj>().empty());
    run().world.destroy(g2().player_id);
    run().frame();
    EXPECT_EQ(m.lose_check, 1);
    EXPECT_EQ(stage_controller()->time[kTimerGameOver], -1);
    EXPECT_EQ(stage_controller()->time[kTimerAfterDeath], -1);
}

// The room's markers are its data; one without them has no place to spawn.
TEST_F(Modes, WithoutMarkersNothingComesAndWithoutABossMarkerTheBossUsesTheRoundsOne) {
    struct Case {
        const char* name;
        bool keep_plain;
        const char* line;
    };
    const Case cases[] = {
        {"no marker", false, "sys_mode_defence: the room has no spawn marker; no monster comes"},
        {"no boss marker", true,
         "sys_mode_defence: no boss marker in the room; the boss comes from the round's marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_run_.boot();
        x_set_character(0);
        // The markers are taken away only after the start has gathered them, and each list is
        // emptied together with its count so that the two agree.
        auto& m = started<sys_mode_defence>();
        if (c.keep_plain) {
            m.boss_spawn_point_id.clear();
            m.boss_spawner_count = 0;
            m.mid_boss_spawn = 1;
        } else {
            m.spawn_point_id.clear();
            m.spawner_count = 0;
        }
        run_timer(m, sys_mode_maneger::kWaveTimer);
        // The boss is asked for again at this point, because the wave start brings its own
        // schedule and wave 1 has no mid boss in it.
        m.mid_boss_spawn = c.keep_plain ? 1 : 0;
        // Clearing the log here makes sure that the expected line comes from this spawn round.
        eng::clear_log();
        run_timer(m, sys_mode_maneger::kSpawnTimer);
        const auto& lines = eng::log_lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_GT(m.time[sys_mode_maneger::kSpawnTimer], 0) << "the rounds go on";
        if (!c.keep_plain) {
            EXPECT_TRUE(team(1).empty());
            continue;
        }
        const eng::Instance* marker =
            run().world.get(m.spawn_point_id[static_cast<std::size_t>(m.rand_spawn)]);
        ASSERT_FALSE(team(1).empty());
        // The boss is among these monsters, so the check covers it as well: all of them stand at
        // the round's marker.
        for (const sys_entity* e : team(1)) EXPECT_NEAR(e->x, marker->x, 2);
    }
}

}  // namespace
}  // namespace vm
