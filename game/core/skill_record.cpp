/*
 * Stores the skill catalogue as fixed rows of integer cells plus two strings per row. Construction
 * fills the rows with defaults, setters overwrite single values, and getters fall back to defaults
 * for ids outside the table.
 */
#include "game/core/skill_record.h"

#include <utility>

namespace vm {

namespace {

constexpr int col(SkillCol c) {
    return static_cast<int>(c);
}

}  // namespace

DbSkill::Row DbSkill::blank_row(int id) {
    Row r;
    r.cells.fill(-1);
    r.cells[col(SkillCol::skill_id)] = id;
    // The fill value -1 would mean "anyone" in this column, so an undefined skill must be set to
    // nobody explicitly.
    r.cells[col(SkillCol::skill_owner)] = kSkillOwnerNobody;
    r.cells[col(SkillCol::skill_price)] = 0;
    r.cells[col(SkillCol::skill_text_1)] = 0;
    r.cells[col(SkillCol::skill_text_2)] = 0;
    r.cells[col(SkillCol::skill_account_bound)] = 0;
    return r;
}

DbSkill::DbSkill() {
    for (int id = 0; id < kDbSkillRows; ++id) rows_[static_cast<std::size_t>(id)] = blank_row(id);
}

int DbSkill::num(int id, int c) const {
    if (c < 0 || c >= kDbSkillColumns) return -1;
    // The default row echoes the id asked for: num(200, 0) gives 200 and num(200, 12) gives 0.
    if (!is_row(id)) return blank_row(id).cells[static_cast<std::size_t>(c)];
    return rows_[static_cast<std::size_t>(id)].cells[static_cast<std::size_t>(c)];
}

const std::string& DbSkill::text(int id, SkillCol c) const {
    static const std::string empty;
    if (!is_row(id)) return empty;
    const Row& r = rows_[static_cast<std::size_t>(id)];
    if (c == SkillCol::skill_text_1) return r.text_1;
    if (c == SkillCol::skill_text_2) return r.text_2;
    return empty;
}

void DbSkill::set(int id, SkillCol c, int value) {
    const int i = col(c);
    if (!is_row(id) || i < 0 || i >= kDbSkillColumns) return;
    // Text columns keep 0 in their integer cells; their content goes through set_text.
    if (c == SkillCol::skill_text_1 || c == SkillCol::skill_text_2) return;
    rows_[static_cast<std::size_t>(id)].cells[static_cast<std::size_t>(i)] = value;
}

void DbSkill::set_text(int id, SkillCol c, std::string value) {
    if (!is_row(id)) return;
    Row& r = rows_[static_cast<std::size_t>(id)];
    if (c == SkillCol::skill_text_1) r.text_1 = std::move(value);
    if (c == SkillCol::skill_text_2) r.text_2 = std::move(value);
}

}  // namespace vm
