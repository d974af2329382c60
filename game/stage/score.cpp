#include "game/stage/score.h"

#include <array>
#include <utility>

#include "game/core/global2.h"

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

}  // namespace

void re_score_init() {
    auto& score = g2().stage_score;
    for (const auto& [row, columns] : kScoreCells)
        for (int c = 0; c < columns; ++c)
            score[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = 0;
}

}  // namespace vm
