#pragma once

#include <array>

namespace vm::sweep {

// The character level a sweep run plays a stage at, per stage of the story
// (act 1 stage 1 to act 4 stage 6, the three maps of a stage alike) and
// difficulty (easy, normal, hard).
//
// Easy's are the levels the campaign run (tests/game/campaign_long, docs/campaign.md)
// had at the start of the try that cleared each stage, on the content and
// the stage bot of its run: stage n of the story (1-24, its monsters at level
// n) at n - 1 to n + 2. The campaign plays easy only; normal's and hard's are
// easy's + 24 and + 48, the same lead over their monsters (n + 24, n + 48).
// Replace the rows when a campaign run moves them.
inline constexpr std::array<std::array<int, 3>, 24> kStageLevel = {{
    {1, 25, 49},  {2, 26, 50},  {4, 28, 52},  {5, 29, 53},  {6, 30, 54},  {8, 32, 56},
    {9, 33, 57},  {9, 33, 57},  {10, 34, 58}, {11, 35, 59}, {11, 35, 59}, {14, 38, 62},
    {15, 39, 63}, {15, 39, 63}, {16, 40, 64}, {17, 41, 65}, {17, 41, 65}, {18, 42, 66},
    {19, 43, 67}, {20, 44, 68}, {20, 44, 68}, {21, 45, 69}, {23, 47, 71}, {24, 48, 72},
}};

// The level of a story map (rooms 13-84) on a difficulty.
constexpr int story_level(int room, int difficulty) {
    return kStageLevel[static_cast<unsigned>((room - 13) / 3)][static_cast<unsigned>(difficulty)];
}

// A challenge mode is played at the level its page opens at: defence once
// act 1 is finished, survival once act 2 is, on the difficulty the player is
// on then (the level of that act's last stage).
constexpr int defence_level(int difficulty) {
    return kStageLevel[5][static_cast<unsigned>(difficulty)];
}
constexpr int survival_level(int difficulty) {
    return kStageLevel[11][static_cast<unsigned>(difficulty)];
}

// The start step a player of that level buys for a mode run (the run starts
// at wave 6 x step, whose monsters are that level): the last one at or below
// the player's level.
constexpr int mode_start_step(int level) {
    return (level - 1) / 6;
}

}  // namespace vm::sweep
