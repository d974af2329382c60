#include "game/text/lang_tr.h"

#include "game/text/lang_fill.h"

namespace vm {

// Turkish suffixes would have to follow whatever word the readers insert, so
// a placeholder stands before a noun that carries the suffix ("%%1 öğesini")
// or on its own after a colon, never with a suffix glued to it.
void lang_fill_tr(__localize& t) {
    lang_fill_tr_items(t);
    lang_fill_tr_skills(t);
    lang_fill_tr_ui(t);
    lang_fill_tr_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
