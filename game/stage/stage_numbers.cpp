/*
 * Derives level, retry room, progress text and wave price from room numbers, treating each run of
 * three story rooms as one stage.
 */
#include "game/stage/stage_numbers.h"

#include "engine/core/str.h"
#include "game/core/rooms.h"

namespace vm {

namespace {

constexpr int kWaveStepPrice = 500;
constexpr int kLevelsPerDifficulty = 24;

bool story_map(int room) {
    return room >= kRoomFirstMap && room <= kRoomLastMap;
}

}  // namespace

int re_stage_get_lv(int room, int difficulty) {
    if (!story_map(room) || difficulty < 0 || difficulty > 2) return 1;
    return (room - kRoomFirstMap) / 3 + 1 + kLevelsPerDifficulty * difficulty;
}

int re_stage_get_retry(int room) {
    if (!story_map(room)) return -1;
    // Rounds down to the stage's first room: room 17 gives 13 + 3 x 1 = 16.
    return kRoomFirstMap + 3 * ((room - kRoomFirstMap) / 3);
}

std::optional<std::string> re_stage_get_last(int room) {
    if (!story_map(room)) return std::nullopt;
    // An act spans 18 rooms, and both numbers count from 0: room 36 is offset 23, giving "0,1,1".
    const int act = (room - kRoomFirstMap) / 18;
    const int stage = ((room - kRoomFirstMap) % 18) / 3;
    return eng::str::cat({"0,", std::to_string(act), ",", std::to_string(stage)});
}

int re_wave_get_value(int wave_steps) {
    return wave_steps * kWaveStepPrice;
}

}  // namespace vm
