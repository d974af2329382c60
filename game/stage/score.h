#pragma once

namespace vm {

// Zeroes every cell of the run statistics (global2.stage_score) that a run
// counts; once at start-up and at the start of each stage run.
void re_score_init();

// The potion limits of a new stage run: the current character's health and
// mana potions, at most 9 each (global2.consume_limit).
void re_sys_game_start();

}  // namespace vm
