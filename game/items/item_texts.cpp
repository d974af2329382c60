/*
 * Reads item-related entries from the text table, calling loc() anew on each request, so that a
 * text comes from whatever table loc() returns at that moment.
 */
#include "game/items/item_texts.h"

#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

// The two functions look nothing up until they are called, which item_table_fill does while it
// builds the records.
ItemTexts item_texts_from_text_table() {
    return {[](int id) { return loc().LANG_ITEM[id]; },
            [](int id) { return loc().LANG_ITEM_DEC[id]; }};
}
std::string text_item_option(int index) {
    return loc().LANG_ITEM_OPTION[index];
}
std::string text_element(int index) {
    return loc().LANG_ELEMENT[index];
}
std::string text_epic_effect(int index) {
    return loc().LANG_EPIC_EFFECT[index];
}
std::string text_state(int index) {
    return loc().LANG_STATE[index];
}
std::string text_pet_type(int index) {
    return loc().LANG_PET_TYPE[index];
}
std::string text_skill_name(int skill_id) {
    return loc().LANG_SKILL_DB[skill_id][0];
}
std::string text_option_grade_1() {
    return loc().LANG_OPTION_GRADE_1;
}
std::string text_option_grade_2() {
    return loc().LANG_OPTION_GRADE_2;
}

}  // namespace vm
