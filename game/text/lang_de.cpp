/*
 * Fills a text table with German: four part fills first, then the grade marks and the particle
 * step.
 */
#include "game/text/lang_de.h"

#include "game/text/lang_fill.h"

namespace vm {

void lang_fill_de(__localize& t) {
    lang_fill_de_items(t);
    lang_fill_de_skills(t);
    lang_fill_de_ui(t);
    lang_fill_de_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
