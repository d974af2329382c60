#include "game/text/lang_fill.h"

namespace vm {

// English stand-ins until this language's texts are written.
void lang_fill_de(__localize& t) {
    lang_fill_english(t, 15);
}

}  // namespace vm
