#include "game/text/lang_fill.h"

namespace vm {

// English stand-ins until this language's texts are written.
void lang_fill_zh(__localize& t) {
    lang_fill_english(t, 14);
}

}  // namespace vm
