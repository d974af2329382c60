#include "game/stage/score.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/global2.h"
#include "game/core/value_store.h"

namespace vm {
namespace {

// Rows of the run statistics and how many leading columns each counts.
constexpr std::array<std::pair<int, int>, 6> kScoreCells = {{
    {0, 2},  // maps cleared, waves cleared
    {1, 4},  // play time .. bonus points
    {2, 6},  // hits by the player .. revives
    {3, 2},  // kills
    {4, 2},  // gold pick-ups, gold picked up
    {5, 1},  // hits on the defended npc
}};

// However many a character owns, a run allows this many of each potion.
constexpr int kPotionsPerRun = 9;

}  // namespace

void re_score_init() {
    auto& score = g2().stage_score;
    for (const auto& [row, columns] : kScoreCells)
        for (int c = 0; c < columns; ++c)
            score[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = 0;
}

void re_sys_game_start() {
    const int c = sv_get(sv_char);
    auto& limit = g2().consume_limit;
    for (int k = 0; k < 2; ++k)
        limit[static_cast<std::size_t>(k)] =
            std::min(sv_get(sv_potion + 10 * c + k), kPotionsPerRun);
}

}  // namespace vm
