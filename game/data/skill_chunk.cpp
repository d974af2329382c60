/*
 * Saves and loads the six skill slots of each character and the learned-skill book. Saving reads
 * skill_table rather than the live slots; loading fills that table and then has x_table_to_skill
 * update the live slots. Both sides walk the same fields in the same order and widths, so a change
 * to one needs the matching change in the other.
 */
#include "game/data/skill_chunk.h"

#include <algorithm>
#include <cstdint>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/data/skill_links.h"

namespace vm {
namespace {

// A slot of the skill chunk may hold a skill id, -1 (empty) or -2 (locked).
bool is_slot_value(std::int64_t v) {
    return v == kSkillSlotEmpty || v == kSkillSlotLocked || DbSkill::is_row(static_cast<int>(v));
}

// The book rows both sides use: the record's count, never past the book.
int book_rows() {
    // The row count is not written to the chunk, so loading relies on max_learn_skill being what
    // it was when saving.
    return std::clamp(g2().max_learn_skill, 0, kMaxLearnSkill);
}

}  // namespace

void x_save_chunk_SKILL(SaveWriter& out) {
    const auto& skills = skill_fields();
    const auto start = out.begin_chunk("SK00");
    out.u8(kCharacterCount);
    for (int c = 0; c < kCharacterCount; ++c) {
        out.u8(c);
        for (const int id : skills.skill_table[static_cast<std::size_t>(c)]) out.s16(id);
    }
    const int rows = book_rows();
    for (int row = 0; row < rows; ++row) {
        const auto& r = skills.p_learn_skill[static_cast<std::size_t>(row)];
        out.s8(r[0]);
        out.s16(r[1]);
        out.s8(r[2]);
        out.s8(r[3]);
    }
    out.end_chunk(start);
}

void x_load_chunk_SK00(ChunkReader& in) {
    auto& skills = skill_fields();
    const auto characters = in.u8();
    for (std::int64_t i = 0; i < characters && in.ok(); ++i) {
        const auto c = in.u8();
        SkillSlots slots{};
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const auto v = in.s16();
            slots[k] = is_slot_value(v) ? static_cast<int>(v) : kDefaultSkillSlots[k];
        }
        // A character whose slots were cut short is dropped whole, and its row keeps what it held
        // before.
        if (!in.ok()) break;
        // An unknown character number is skipped only after its slots were read, which keeps the
        // reader in step.
        if (is_character(c)) skills.skill_table[static_cast<std::size_t>(c)] = slots;
    }
    // Runs even after a failed read, so the live slots match whatever rows were taken.
    x_table_to_skill();
    if (!in.ok()) return;

    for (int row = 0; row < book_rows(); ++row) {
        const auto index = in.s8();
        const auto id = in.s16();
        const auto level = in.s8();
        const auto second = in.s8();
        if (!in.ok()) return;
        auto& r = skills.p_learn_skill[static_cast<std::size_t>(row)];
        if (id != -1 && !DbSkill::is_row(static_cast<int>(id))) {
            r = {row, -1, -1, -1};  // an empty row, as a new game has
            continue;
        }
        r = {static_cast<int>(index), static_cast<int>(id), static_cast<int>(level),
             static_cast<int>(second)};
    }
}

}  // namespace vm
