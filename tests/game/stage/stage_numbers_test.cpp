/*
 * Pins the numbers behind story rooms, wave prices and the start of a run. The room and price
 * functions are called with plain arguments; the run-start tests build the global state with
 * global2_create, fill it, call the function and read the outcome from g2().
 */
#include "game/stage/stage_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/stage/score.h"

namespace vm {
namespace {

TEST(StageNumbers, LevelRetryRoomAndStageLastFollowTheStoryRoomTable) {
    struct Case {
        int room;
        int lv[3];
        int retry;
        std::optional<std::string> last;
    };
    // Rooms 13 to 84 go three to a stage and six stages to a group. Room 60 lies 47 past 13: 47 /
    // 3 gives 15, so level 16, plus 24 per difficulty. Its stage begins at 13 + 45 = 58, the retry
    // room; 47 / 18 gives 2, and the remaining 11 / 3 gives 3, hence "0,2,3".
    const Case cases[] = {
        {13, {1, 25, 49}, 13, "0,0,0"},    {14, {1, 25, 49}, 13, "0,0,0"},
        {15, {1, 25, 49}, 13, "0,0,0"},    {30, {6, 30, 54}, 28, "0,0,5"},
        {31, {7, 31, 55}, 31, "0,1,0"},    {60, {16, 40, 64}, 58, "0,2,3"},
        {84, {24, 48, 72}, 82, "0,3,5"},   {12, {1, 1, 1}, -1, std::nullopt},
        {85, {1, 1, 1}, -1, std::nullopt}, {86, {1, 1, 1}, -1, std::nullopt},
        {87, {1, 1, 1}, -1, std::nullopt}, {88, {1, 1, 1}, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(re_stage_get_lv(c.room, d), c.lv[d]);
        EXPECT_EQ(re_stage_get_retry(c.room), c.retry);
        EXPECT_EQ(re_stage_get_last(c.room), c.last);
    }
    // Any other difficulty plays at level 1 everywhere.
    EXPECT_EQ(re_stage_get_lv(40, 3), 1);
    EXPECT_EQ(re_stage_get_lv(40, -1), 1);
}

TEST(StageNumbers, AModeStartsFreeAtItsFirstWaveAnd500GoldPerStepOn) {
    EXPECT_EQ(re_wave_get_value(0), 0);
    EXPECT_EQ(re_wave_get_value(1), 500);
    EXPECT_EQ(re_wave_get_value(7), 3500);
}

TEST(RunStart, PotionLimitsAreTheCharactersPotionsUpToNine) {
    struct Case {
        int character;
        int health, mana;
        int limit_health, limit_mana;
    };
    // A character's two counts lie side by side, ten cells from the next character's, and are
    // capped at 9: 25 becomes 9 while 3 stays 3.
    for (const Case c : {Case{0, 25, 3, 9, 3}, Case{1, 9, 10, 9, 9}, Case{2, 0, 1, 0, 1}}) {
        SCOPED_TRACE(c.character);
        global2_create();
        sv_set(sv_char, c.character);
        sv_set(sv_potion + 10 * c.character, c.health);
        sv_set(sv_potion + 10 * c.character + 1, c.mana);
        // Another character's potions do not count.
        sv_set(sv_potion + 10 * ((c.character + 1) % 3), 5);
        re_sys_game_start();
        EXPECT_EQ(g2().consume_limit[0], c.limit_health);
        EXPECT_EQ(g2().consume_limit[1], c.limit_mana);
    }
}

TEST(RunStart, ScoreResetClearsEveryCountedCell) {
    global2_create();
    // The nonzero filling exposes a cell that the reset misses. The list below names the cells
    // that must be zero and asks nothing of the rest.
    for (auto& row : g2().stage_score) row.fill(7);
    re_score_init();
    const auto& s = g2().stage_score;
    for (const auto& [r, c] : {std::pair{0, 0},
                               {0, 1},
                               {1, 0},
                               {1, 3},
                               {2, 0},
                               {2, 2},
                               {2, 3},
                               {2, 5},
                               {3, 0},
                               {4, 0},
                               {4, 1},
                               {5, 0},
                               {1, 1},
                               {2, 4},
                               {3, 1}})
        EXPECT_EQ(s[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], 0) << r << "," << c;
}

}  // namespace
}  // namespace vm
