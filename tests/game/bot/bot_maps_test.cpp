#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/stage/stage_numbers.h"
#include "tests/support/bot.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// Plays the maps BOT_FIRST..BOT_LAST (rooms) with BOT_CHARS (a digit per
// character) at the stage level plus BOT_LEVEL_PLUS on BOT_DIFFICULTY and
// prints a line per run. Long: run by hand with --gtest_also_run_disabled_tests.
TEST(BotMaps, DISABLED_PlaysTheChosenMaps) {
    const int first = env_int("BOT_FIRST", 13);
    const int last = env_int("BOT_LAST", first);
    const int plus = env_int("BOT_LEVEL_PLUS", 2);
    const int difficulty = env_int("BOT_DIFFICULTY", 0);
    const char* chars_env = std::getenv("BOT_CHARS");
    const std::string chars = chars_env != nullptr ? chars_env : "012";
    const int step = env_int("BOT_STEP", 1);
    for (int room = first; room <= last; room += step) {
        for (const char c : chars) {
            test::GameRun game;
            test::BotStart start;
            start.room = room;
            start.character = c - '0';
            start.level = re_stage_get_lv(room, difficulty) + plus;
            start.difficulty = difficulty;
            test::bot_start(game, start);
            test::Bot bot(game);
            const test::BotRunReport r = bot.play_stage(60 * 60 * 15);
            std::printf("room %d char %d lv %d: %s frames %d kills %d deaths %d revives %d %s\n",
                        room, start.character, start.level, test::bot_outcome_name(r.outcome),
                        r.frames, r.kills, r.deaths, r.revives, r.why.c_str());
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace vm
