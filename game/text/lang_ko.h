#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Korean fill, one file each.
void lang_fill_ko_items(__localize& t);
void lang_fill_ko_skills(__localize& t);
void lang_fill_ko_ui(__localize& t);
void lang_fill_ko_story(__localize& t);

}  // namespace vm
