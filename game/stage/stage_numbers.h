#pragma once

#include <optional>
#include <string>

namespace vm {

// The stage level of a room on a difficulty: for the story maps 13-84 on
// difficulty 0-2, (room - 13) div 3 + 1 + 24 x difficulty (1-24, 25-48,
// 49-72); 1 for any other room or difficulty.
int re_stage_get_lv(int room, int difficulty);
// The first map of the story map's stage; -1 for any other room.
int re_stage_get_retry(int room);
// The stage_last text ("mode,act,stage", 0-based) of a story map's stage;
// nothing (the number -1) for any other room.
std::optional<std::string> re_stage_get_last(int room);
// The gold price of starting a challenge mode that many wave steps further on.
int re_wave_get_value(int wave_steps);

}  // namespace vm
