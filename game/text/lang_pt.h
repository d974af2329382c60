#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Portuguese fill, one file each.
void lang_fill_pt_items(__localize& t);
void lang_fill_pt_skills(__localize& t);
void lang_fill_pt_ui(__localize& t);
void lang_fill_pt_story(__localize& t);

}  // namespace vm
