#pragma once

namespace vm {

// The level of a stage room on a difficulty: story map rooms 13-84 give
// (room - 13) div 3 + 1 + 24 x difficulty (1-24, 25-48, 49-72); any other
// room or difficulty gives 1.
int re_stage_get_lv(int room, int difficulty);

// The gold price of starting a challenge mode that many wave steps further
// on: 500 a step, so the first wave is free.
int re_wave_get_value(int wave_steps);

}  // namespace vm
