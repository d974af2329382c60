/*
 * Keeps stage progress as bit flags in the stage_map of global2, one integer per character, act
 * key and stage. A stage clear ORs its marks in through x_flag_stage and points stage_last at a
 * newly opened stage. Reward flags in the same map are later counted into the current character's
 * stat points.
 */
#include "game/core/stage_map.h"

#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"

namespace vm {

int x_get_stage(int character, int act_key, int stage) {
    const auto& map = g2().stage_map;
    const auto it = map.find(stage_key(character, act_key, stage));
    return it == map.end() ? 0 : it->second;
}

void x_set_stage(int character, int act_key, int stage, int value) {
    g2().stage_map[stage_key(character, act_key, stage)] = value;
}

void x_flag_stage(int character, int act_key, int stage, int bits) {
    x_set_stage(character, act_key, stage, x_get_stage(character, act_key, stage) | bits);
}

void x_calculate_bonus_stat() {
    auto& g = g2();
    const int c = sv_get(sv_char);
    int rewards = 0;
    for (const auto& [key, value] : g.stage_map) {
        // Key 11203 is character 1, act key 12, stage 3. The test for 100 or more leaves out the
        // story entry, which lies at act key 0, stage 0.
        if (key / 10000 == c && key % 10000 >= 100 && (value & kStageRewardTaken) != 0) ++rewards;
    }
    const int block = g.sv_char_offset;
    sv_set(block + cb_reward_points, rewards);
    int spent = 0;
    for (int k = cb_str; k <= cb_int; ++k) spent += sv_get(block + k);
    sv_set(block + cb_free_points, sv_get(block + cb_level) * 2 + rewards - spent);
}

void x_stage_map_clear(int character, int act, int stage, int difficulty) {
    auto& g = g2();
    const bool story_end = act == 4 && stage == 6;
    const int next_act = stage == 6 ? act + 1 : act;
    const int next_stage = stage == 6 ? 1 : stage + 1;
    const int next_key = next_act + 10 * difficulty;
    // The unlock bit is tested first so that clearing a stage again leaves stage_last alone.
    if ((x_get_stage(character, next_key, next_stage) & kStageUnlocked) == 0) {
        x_flag_stage(character, next_key, next_stage, kStageUnlocked);
        if (!story_end) {
            // stage_last counts from 0: clearing act 2 stage 6 opens act 3 stage 1 and stores
            // "0,2,0".
            g.stage_last =
                "0," + std::to_string(next_act - 1) + "," + std::to_string(next_stage - 1);
        }
    }
    x_flag_stage(character, act, stage, stage_cleared_flag(difficulty));
    if (!story_end) return;
    x_flag_stage(character, 0, 0, 1 << difficulty);
    if (difficulty < 2) {
        const int first_key = 1 + 10 * (difficulty + 1);
        if ((x_get_stage(character, first_key, 1) & kStageUnlocked) == 0) {
            x_flag_stage(character, first_key, 1, kStageUnlocked);
            g.stage_last = "0,0,0";
        }
    }
}

void x_init_act_data(ActMap& act_map) {
    for (int a = 0; a < 4; ++a) {
        for (int k = 0; k < 18; ++k) {
            // Rooms run from 13 to 84; act index 1 starts at 13 + 18 = 31.
            act_map[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] = 13 + 18 * a + k;
        }
    }
}

}  // namespace vm
