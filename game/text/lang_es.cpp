#include "game/text/lang_es.h"

#include "game/text/lang_fill.h"

namespace vm {

// Spanish keeps HP and MP as PV and PM, names the fever "furia" and keeps
// the characters' names as they are.
void lang_fill_es(__localize& t) {
    lang_fill_es_items(t);
    lang_fill_es_skills(t);
    lang_fill_es_ui(t);
    lang_fill_es_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
