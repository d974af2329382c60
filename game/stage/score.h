#pragma once

namespace vm {

// Zeroes every cell of the run statistics (global2.stage_score) that a run
// counts; once at start-up and at the start of each stage run.
void re_score_init();

}  // namespace vm
