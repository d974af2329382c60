#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the English fill, one file each.
void lang_fill_en_items(__localize& t);
void lang_fill_en_skills(__localize& t);
void lang_fill_en_ui(__localize& t);
void lang_fill_en_story(__localize& t);

}  // namespace vm
