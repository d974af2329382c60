#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the German fill, one file each.
void lang_fill_de_items(__localize& t);
void lang_fill_de_skills(__localize& t);
void lang_fill_de_ui(__localize& t);
void lang_fill_de_story(__localize& t);

}  // namespace vm
