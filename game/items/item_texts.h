#pragma once

#include <string>

#include "game/items/item_table.h"

namespace vm {

// The text-table entries the item model reads, in one place.
ItemTexts item_texts_from_text_table();
std::string text_item_option(int index);    // LANG_ITEM_OPTION[index]
std::string text_element(int index);        // LANG_ELEMENT[index]
std::string text_epic_effect(int index);    // LANG_EPIC_EFFECT[index]
std::string text_state(int index);          // LANG_STATE[index]
std::string text_pet_type(int index);       // LANG_PET_TYPE[index]
std::string text_skill_name(int skill_id);  // LANG_SKILL_DB[skill id, 0]
std::string text_option_grade_1();          // LANG_OPTION_GRADE_1
std::string text_option_grade_2();          // LANG_OPTION_GRADE_2

}  // namespace vm
