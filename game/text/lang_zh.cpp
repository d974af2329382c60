#include "game/text/lang_zh.h"

#include "game/text/lang_fill.h"

namespace vm {

// Full-width punctuation throughout, as Chinese players expect; the act
// labels, "Lv." and the BOSS word stay in Latin letters.
void lang_fill_zh(__localize& t) {
    lang_fill_zh_items(t);
    lang_fill_zh_skills(t);
    lang_fill_zh_ui(t);
    lang_fill_zh_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    lang_no_particles(t);
}

}  // namespace vm
