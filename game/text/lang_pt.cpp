#include "game/text/lang_pt.h"

#include "game/text/lang_fill.h"

namespace vm {

// Brazilian usage ("você"), as players on phones set to "pt" mostly read it.
// HP, MP and EXP stay as they are, the fever is "Fúria" and the characters
// keep their names.
void lang_fill_pt(__localize& t) {
    lang_fill_pt_items(t);
    lang_fill_pt_skills(t);
    lang_fill_pt_ui(t);
    lang_fill_pt_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
