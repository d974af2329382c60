#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/localize.h"

namespace vm {

// Every text a table holds, with its entry's name ("LANG_YES",
// "LANG_ITEM[5]", "LANG_SKILL_DB[2, 1]", "LANG_TIP[3]"): the single texts,
// every set index of the arrays, the skill cells of the ids that carry
// texts, then the tips.
void lang_for_each_text(
    const __localize& t,
    const std::function<void(std::string_view name, const std::string& text)>& visit);

// The distinct code points of a table's texts, ascending, without the "#"
// that only breaks lines: what the fonts of the table's font slots must
// carry.
std::vector<char32_t> lang_code_points(const __localize& t);

}  // namespace vm
