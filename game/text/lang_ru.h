#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Russian fill, one file each.
void lang_fill_ru_items(__localize& t);
void lang_fill_ru_skills(__localize& t);
void lang_fill_ru_ui(__localize& t);
void lang_fill_ru_story(__localize& t);

}  // namespace vm
