#pragma once

#include <functional>
#include <string>

#include "game/core/skill_record.h"

namespace vm {

// The per-skill texts the table copies (the text table's LANG_SKILL_DB):
// (skill id, entry 0..2) -> text, "" where the table has none.
using SkillTextSource = std::function<std::string(int skill_id, int entry)>;

// Builds every cell of the catalogue.
void db_skill_build(DbSkill& table, const SkillTextSource& texts);

}  // namespace vm
