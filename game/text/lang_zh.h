#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Simplified Chinese fill, one file each.
void lang_fill_zh_items(__localize& t);
void lang_fill_zh_skills(__localize& t);
void lang_fill_zh_ui(__localize& t);
void lang_fill_zh_story(__localize& t);

}  // namespace vm
