#pragma once

namespace vm {

// Experience needed to go from level L to L + 1.
int re_get_next_exp(int level);

// Bonus of one of character 2's special stats at an upgrade level, for a
// base (10 for damage and defence, 5 for element power). Levels below 0
// count as 0.
int re_pc_get_spstat_value(int level, int base);

}  // namespace vm
