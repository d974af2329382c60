#pragma once

#include "engine/core/types.h"

namespace vm {

// The colour of element 1-6 (1 red, 2 blue, 3 cyan, 4 dark red, 5 purple,
// 6 yellow); white for any other value. Item texts and status pops share it.
eng::Colour re_get_element_color(int element);

}  // namespace vm
