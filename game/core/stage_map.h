#pragma once

#include <array>

namespace vm {

// Flags of a stage map value.
inline constexpr int kStageUnlocked = 1;
// Cleared on difficulty d: 2 << d (2, 4, 8), kept on the difficulty-0 key.
constexpr int stage_cleared_flag(int difficulty) {
    return 2 << difficulty;
}
inline constexpr int kStageRewardTaken = 16;

// character x 10000 + act key x 100 + stage; act key = act + 10 x difficulty.
constexpr int stage_key(int character, int act_key, int stage) {
    return character * 10000 + act_key * 100 + stage;
}

// The value at the key, 0 when absent.
int x_get_stage(int character, int act_key, int stage);
// Stores the value, 0 included (a 0 reads as absent and is not saved).
void x_set_stage(int character, int act_key, int stage, int value);
// ORs the bits into the value (absent counts as 0); never clears a bit.
void x_flag_stage(int character, int act_key, int stage, int bits);

// Recounts the current character's reward points (block +13, the number of
// its stage keys with flag 16) and its free stat points (block +4 = level x 2
// + rewards - points spent).
void x_calculate_bonus_stat();

// What the stage controller writes when the last map of stage (1-6) of act
// (1-4) is cleared on difficulty (0-2) by the current character: the next
// stage opens (with stage_last pointing at it the first time), the clear mark
// goes on the difficulty-0 key, and finishing act 4 marks the story and opens
// the next difficulty.
void x_stage_map_clear(int character, int act, int stage, int difficulty);

// act_map[a][k] = room of map k (0-17) of act index a (0-3); stage index s
// owns the rooms act_map[a][3s .. 3s + 2] and starts in act_map[a][3s].
using ActMap = std::array<std::array<int, 18>, 4>;
void x_init_act_data(ActMap& act_map);

}  // namespace vm
