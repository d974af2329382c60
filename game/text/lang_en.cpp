#include "game/text/lang_en.h"

#include "game/text/lang_fill.h"

namespace vm {

// The reference wording: every other table says what these say, with the
// same placeholders and line breaks.
void lang_fill_en(__localize& t) {
    lang_fill_en_items(t);
    lang_fill_en_skills(t);
    lang_fill_en_ui(t);
    lang_fill_en_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
