#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Spanish fill, one file each.
void lang_fill_es_items(__localize& t);
void lang_fill_es_skills(__localize& t);
void lang_fill_es_ui(__localize& t);
void lang_fill_es_story(__localize& t);

}  // namespace vm
