#pragma once

#include <string_view>

#include "game/text/localize.h"

namespace vm {

// The written entries of each language, one file per language (lang_en.cpp,
// lang_de.cpp, ...). A fill sets every text entry of the schema and the tips;
// the language object sets the code, the fonts and the derived entries.
void lang_fill_en(__localize& t);
void lang_fill_de(__localize& t);
void lang_fill_es(__localize& t);
void lang_fill_fr(__localize& t);
void lang_fill_ru(__localize& t);
void lang_fill_pt(__localize& t);
void lang_fill_tr(__localize& t);
void lang_fill_ko(__localize& t);
void lang_fill_zh(__localize& t);
void lang_fill_zh_tw(__localize& t);
void lang_fill_jp(__localize& t);
void lang_fill_th(__localize& t);

// Tip 13 is built, not written: the table's lead-in, the level cap 80 as a
// plain number, then its closing text (empty but in Korean).
void lang_tip_13(__localize& t, std::string_view lead_in, std::string_view closing);

// English texts for a table whose own words are not written yet: every entry
// gets the English text where it is settled, else a short text naming the
// entry, so nothing shows empty; tips 0 to highest_tip. LANG_LOCAL stays
// empty (only Korean has particles).
void lang_fill_english(__localize& t, int highest_tip);

}  // namespace vm
