#include "game/text/lang_fill.h"

namespace vm {

// This language shows the English texts.
void lang_fill_jp(__localize& t) {
    lang_fill_english(t, 17);
}

}  // namespace vm
