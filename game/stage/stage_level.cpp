/*
 * Computes a stage's level and a wave's gold price by plain integer arithmetic, without any stored
 * state.
 */
#include "game/stage/stage_level.h"

#include "game/core/rooms.h"

namespace vm {

int re_stage_get_lv(int room, int difficulty) {
    if (room < kRoomFirstMap || room > kRoomLastMap || difficulty < 0 || difficulty > 2) return 1;
    return (room - kRoomFirstMap) / 3 + 1 + 24 * difficulty;
}

int re_wave_get_value(int wave_steps) {
    return wave_steps * 500;
}

}  // namespace vm
