#include "game/items/item_texts.h"

namespace vm {

// Until the text tables are in, every entry reads as empty; the two grade
// stars are the same in every language.
ItemTexts item_texts_from_text_table() {
    return {};
}
std::string text_item_option(int) {
    return "";
}
std::string text_element(int) {
    return "";
}
std::string text_epic_effect(int) {
    return "";
}
std::string text_state(int) {
    return "";
}
std::string text_pet_type(int) {
    return "";
}
std::string text_skill_name(int) {
    return "";
}
std::string text_option_grade_1() {
    return "\u2606";
}
std::string text_option_grade_2() {
    return "\u2605";
}

}  // namespace vm
