#include "game/text/lang_ru.h"

#include "game/text/lang_fill.h"

namespace vm {

// Names the player repeats (menus, tabs, buttons) stand in «» when a text
// quotes them, and a quoted name keeps its own form, so no inserted word
// ever has to be declined. The object replaces the Russian level prefix
// with "Lv." after the fill.
void lang_fill_ru(__localize& t) {
    lang_fill_ru_items(t);
    lang_fill_ru_skills(t);
    lang_fill_ru_ui(t);
    lang_fill_ru_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
