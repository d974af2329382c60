#include "game/text/lang_fill.h"

namespace vm {

// Only the particle pairs are written yet; the language object shows the
// English text for every other entry until the Korean texts are written.
void lang_fill_ko(__localize& t) {
    t.LANG_LOCAL[0] = "을";
    t.LANG_LOCAL[1] = "를";
    t.LANG_LOCAL[2] = "로";
    t.LANG_LOCAL[3] = "에";
    t.LANG_LOCAL[4] = "이";
    t.LANG_LOCAL[5] = "가";
    t.LANG_LOCAL[6] = "은";
    t.LANG_LOCAL[7] = "는";
}

}  // namespace vm
