#pragma once

#include "game/text/localize.h"

namespace vm {

// The parts of the Turkish fill, one file each.
void lang_fill_tr_items(__localize& t);
void lang_fill_tr_skills(__localize& t);
void lang_fill_tr_ui(__localize& t);
void lang_fill_tr_story(__localize& t);

}  // namespace vm
