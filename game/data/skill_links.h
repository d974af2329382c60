#pragma once

#include "game/data/skill_book.h"

namespace vm {

// Where the skill operations find the global state they read and write.
SkillFields& skill_fields();
int current_character();
int& shop_notice();
int& skill_learn_hold();
SkillTextSource skill_text_source();

}  // namespace vm
