#include "game/text/lang_fill.h"

namespace vm {

// This language's own texts are not written yet; the language object shows
// the English text for every entry a fill leaves unwritten.
void lang_fill_zh(__localize& /*t*/) {}

}  // namespace vm
