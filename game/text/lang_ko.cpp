#include "game/text/lang_ko.h"

#include "game/text/lang_fill.h"

namespace vm {

// Korean keeps its particle pairs: readers append them to inserted words
// through x_korean_name_filter, so the texts here carry no particle right
// after a bare placeholder that a reader fills with such a word.
void lang_fill_ko(__localize& t) {
    lang_fill_ko_items(t);
    lang_fill_ko_skills(t);
    lang_fill_ko_ui(t);
    lang_fill_ko_story(t);
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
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
