#include "game/core/save_chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "game/core/global2.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/data/skill_links.h"
#include "game/data/skill_table.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/shop_stock.h"

namespace vm {
namespace {

constexpr int kCharacters = 3;
constexpr int kConsumableRecords = 40;  // value slots 100..139
constexpr int kConsumableMax = 999;

// "OP00": the thirteen options stored as they are, in file order.
constexpr int global2::*kPlainOptions[] = {
    &global2::sound_option,         &global2::music_option,       &global2::low_mode,
    &global2::haptic_option,        &global2::skill_learn_notice, &global2::fps_option,
    &global2::action_key_option,    &global2::auto_fire_option,   &global2::auto_hppotion_option,
    &global2::auto_mppotion_option, &global2::pad_option,         &global2::lang_option,
    &global2::sync_option,
};
// ...then the three control sizes as whole percent.
constexpr double global2::*kSizeOptions[] = {
    &global2::move_size_option,
    &global2::item_size_option,
    &global2::action_size_option,
};

// "CH00": the character block slots after index, in file order, with widths.
enum class Width { u8, s16, u32 };
struct BlockField {
    int offset;
    Width width;
};
constexpr BlockField kBlockFields[] = {
    {cb_owned, Width::u8},        {cb_level, Width::u8},       {cb_exp, Width::u32},
    {cb_free_points, Width::s16}, {cb_str, Width::u8},         {cb_vit, Width::u8},
    {cb_dex, Width::u8},          {cb_int, Width::u8},         {cb_special, Width::u8},
    {cb_special + 1, Width::u8},  {cb_special + 2, Width::u8}, {cb_reward_points, Width::s16},
};

bool is_character(std::int64_t c) {
    return c >= 0 && c < kCharacters;
}

// A slot of the skill chunk may hold a skill id, -1 (empty) or -2 (locked).
bool is_slot_value(std::int64_t v) {
    return v == kSkillSlotEmpty || v == kSkillSlotLocked || DbSkill::is_row(static_cast<int>(v));
}

// The book rows both sides use: the record's count, never past the book.
int book_rows() {
    return std::clamp(g2().max_learn_skill, 0, kMaxLearnSkill);
}

// A value store slot is an int; a stored u32 above its range must not turn
// negative on the way in.
int to_slot_value(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The game writes option strings of digits, ":" and "|" only, each field a
// whole number far below a million. Anything else comes from a damaged file
// and must not reach the option arithmetic.
bool is_option_string(std::string_view s) {
    constexpr int kMaxDigits = 6;
    int digits = 0;
    for (const char ch : s) {
        if (ch >= '0' && ch <= '9') {
            if (++digits > kMaxDigits) return false;
        } else if (ch == ':' || ch == '|') {
            digits = 0;
        } else {
            return false;
        }
    }
    return true;
}

// Equipped rows must name a row that exists before anything uses them.
void sanitise_equipment() {
    auto& db = database();
    const auto fix = [&](int& row) {
        if (row < 0 || row >= db.invencount) row = -1;
    };
    for (auto& rows : db.equip_table)
        for (auto& r : rows) fix(r);
    for (auto& r : db.equip_index) fix(r);
}

}  // namespace

// --- writers ---

void x_save_chunk_OPTIONS(SaveWriter& out) {
    const auto& g = g2();
    const auto start = out.begin_chunk("OP00");
    for (const auto field : kPlainOptions) out.u8(g.*field);
    for (const auto field : kSizeOptions) out.u8(std::llround(g.*field * 100));
    out.end_chunk(start);
}

void x_save_chunk_ACCOUNT(SaveWriter& out) {
    const auto& g = g2();
    const auto start = out.begin_chunk("AC00");
    out.u32(g.game_tutorial);
    out.u8(g.need_review);
    out.text(g.stage_last);
    out.end_chunk(start);
}

void x_save_chunk_BASIC(SaveWriter& out) {
    if (sv_get(sv_gold) > kGoldCap) sv_set(sv_gold, kGoldCap);
    const auto start = out.begin_chunk("BA00");
    out.s32(sv_get(sv_gold));
    out.s16(sv_get(sv_char));
    out.s16(sv_get(sv_inven_size));
    out.end_chunk(start);
}

void x_save_chunk_STAGE(SaveWriter& out) {
    const auto start = out.begin_chunk("ST00");
    const auto count_at = out.tell();
    out.u16(0);
    int written = 0;
    for (const auto& [key, value] : g2().stage_map) {
        if (value == 0) continue;
        out.u16(key);
        out.u8(value);
        ++written;
    }
    out.poke_u16(count_at, written);
    out.end_chunk(start);
}

void x_save_chunk_INVEN(SaveWriter& out) {
    const auto& db = database();
    const auto start = out.begin_chunk("IV00");
    out.u8(kCharacters);
    for (int c = 0; c < kCharacters; ++c) {
        out.u8(c);
        for (const int row : db.equip_table[static_cast<std::size_t>(c)]) out.s16(row);
    }
    const auto count_at = out.tell();
    out.u8(0);
    int records = 0;
    for (int n = 0; n < kConsumableRecords; ++n) {
        const int count = std::clamp(sv_get(sv_item + n), 0, kConsumableMax);
        if (count < 1) continue;
        out.u16(n);
        out.u16(count);
        ++records;
    }
    for (int row = 0; row < db.invencount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (db.inven_index[r] < kFirstEquipmentId) continue;
        out.u16(db.inven_index[r]);
        out.u8(db.inven_level[r]);
        out.text(db.inven_stats[r]);
        ++records;
    }
    out.poke_count_u8(count_at, records, "inventory chunk");
    out.end_chunk(start);
}

void x_save_chunk_SKILL(SaveWriter& out) {
    const auto& skills = skill_fields();
    const auto start = out.begin_chunk("SK00");
    out.u8(kCharacters);
    for (int c = 0; c < kCharacters; ++c) {
        out.u8(c);
        for (const int id : skills.skill_table[static_cast<std::size_t>(c)]) out.s16(id);
    }
    for (int row = 0; row < book_rows(); ++row) {
        const auto& r = skills.p_learn_skill[static_cast<std::size_t>(row)];
        out.s8(r[0]);
        out.s16(r[1]);
        out.s8(r[2]);
        out.s8(r[3]);
    }
    out.end_chunk(start);
}

void x_save_chunk_CHAR(SaveWriter& out) {
    const auto start = out.begin_chunk("CH00");
    out.u8(kCharacters);
    for (int c = 0; c < kCharacters; ++c) {
        out.u8(c);
        const int block = sv_char_block(c);
        for (const auto& f : kBlockFields) {
            const auto v = sv_get(block + f.offset);
            switch (f.width) {
                case Width::u8:
                    out.u8(v);
                    break;
                case Width::s16:
                    out.s16(v);
                    break;
                case Width::u32:
                    out.u32(v);
                    break;
            }
        }
    }
    out.end_chunk(start);
}

void x_save_chunk_SHOP(SaveWriter& out) {
    const auto& db = database();
    const auto start = out.begin_chunk("SH00");
    const auto count_at = out.tell();
    out.u8(0);
    int records = 0;
    for (int row = 0; row < db.shopcount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (db.shop_index[r] < kFirstEquipmentId) continue;
        out.u16(db.shop_index[r]);
        out.u8(db.shop_level[r]);
        out.text(db.shop_stats[r]);
        out.u8(db.shop_category[r]);
        out.u8(db.shop_costtype[r]);
        out.u32(db.shop_costvalue[r]);
        ++records;
    }
    out.poke_count_u8(count_at, records, "shop chunk");
    out.end_chunk(start);
}

// --- readers ---

void x_load_chunk_OP00(ChunkReader& in) {
    auto& g = g2();
    for (const auto field : kPlainOptions) {
        const auto v = in.u8();
        if (!in.ok()) return;
        g.*field = static_cast<int>(v);
    }
    for (const auto field : kSizeOptions) {
        const auto v = in.u8();
        if (!in.ok()) return;
        g.*field = static_cast<double>(v) * 0.01;
    }
}

void x_load_chunk_AC00(ChunkReader& in) {
    auto& g = g2();
    const auto tutorial = in.u32();
    if (!in.ok()) return;
    g.game_tutorial = static_cast<unsigned>(tutorial);
    const auto review = in.u8();
    if (!in.ok()) return;
    g.need_review = static_cast<int>(review);
    auto last = in.text();
    if (!in.ok()) return;
    g.stage_last = std::move(last);
}

void x_load_chunk_BA00(ChunkReader& in) {
    const auto gold = in.s32();
    if (!in.ok()) return;
    sv_set(sv_gold, static_cast<int>(gold));
    auto character = in.s16();
    if (!in.ok()) return;
    if (!is_character(character)) character = 0;  // the new game's character
    sv_set(sv_char, static_cast<int>(character));
    const auto size = in.s16();
    if (in.ok()) sv_set(sv_inven_size, static_cast<int>(size));
    x_set_character(static_cast<int>(character));
}

void x_load_chunk_ST00(ChunkReader& in) {
    for (int c = 0; c < kCharacters; ++c)
        if (x_get_stage(c, 1, 1) == 0) x_set_stage(c, 1, 1, 1);
    g2().stage_stat_point = 0;
    const auto n = in.u16();
    for (std::int64_t i = 0; i < n && in.ok(); ++i) {
        const auto key = in.u16();
        const auto value = in.u8();
        if (!in.ok()) return;
        const auto k = static_cast<int>(key);
        x_set_stage(k / 10000, k / 100 % 100, k % 100, static_cast<int>(value));
    }
}

void x_load_chunk_IV00(ChunkReader& in) {
    auto& db = database();
    for (auto& rows : db.equip_table) rows = {-1, -1, -1};

    const auto characters = in.u8();
    for (std::int64_t i = 0; i < characters && in.ok(); ++i) {
        const auto c = in.u8();
        std::array<int, kEquipSlots> rows{};
        for (auto& r : rows) r = static_cast<int>(in.s16());
        if (!in.ok()) break;
        if (is_character(c)) db.equip_table[static_cast<std::size_t>(c)] = rows;
    }
    x_table_to_equip();

    const auto records = in.u8();
    if (in.ok()) {
        const bool fits = std::all_of(db.equip_index.begin(), db.equip_index.end(),
                                      [&](int row) { return row < records; });
        if (!fits) {
            for (auto& rows : db.equip_table) rows = {-1, -1, -1};
            db.equip_index = {-1, -1, -1};
        }
        for (std::int64_t i = 0; fits && i < records; ++i) {
            const auto id = in.u16();
            if (!in.ok()) break;
            if (id < kFirstEquipmentId) {
                const auto count = in.u16();
                if (!in.ok()) break;
                if (id < kConsumableRecords)
                    sv_set(sv_item + static_cast<int>(id), static_cast<int>(count));
            } else {
                const auto level = in.u8();
                auto stats = in.text();
                if (!in.ok()) break;
                // The row stays, so the equipped row numbers after it still
                // point at their items; it only loses its options.
                if (!is_option_string(stats)) stats.clear();
                x_inventory_add(static_cast<int>(id), stats, static_cast<int>(level));
            }
        }
    }
    // The record count covers consumables too, so a row can pass the test
    // above and still lie past the inventory.
    sanitise_equipment();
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
        if (!in.ok()) break;
        if (is_character(c)) skills.skill_table[static_cast<std::size_t>(c)] = slots;
    }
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

void x_load_chunk_CH00(ChunkReader& in) {
    const auto characters = std::min<std::int64_t>(in.u8(), kCharacters);
    for (std::int64_t i = 0; i < characters && in.ok(); ++i) {
        const auto c = in.u8();
        std::array<std::int64_t, std::size(kBlockFields)> values{};
        for (std::size_t f = 0; f < values.size(); ++f) {
            switch (kBlockFields[f].width) {
                case Width::u8:
                    values[f] = in.u8();
                    break;
                case Width::s16:
                    values[f] = in.s16();
                    break;
                case Width::u32:
                    values[f] = in.u32();
                    break;
            }
        }
        if (!in.ok()) return;
        if (!is_character(c)) continue;
        const int block = sv_char_block(static_cast<int>(c));
        for (std::size_t f = 0; f < values.size(); ++f)
            sv_set(block + kBlockFields[f].offset, to_slot_value(values[f]));
    }
}

void x_load_chunk_SH00(ChunkReader& in) {
    const auto records = in.u8();
    for (std::int64_t i = 0; i < records && in.ok(); ++i) {
        const auto id = in.u16();
        const auto level = in.u8();
        auto stats = in.text();
        const auto category = in.u8();
        const auto costtype = in.u8();
        const auto cost = in.u32();
        if (!in.ok()) return;
        if (!is_option_string(stats)) continue;  // a damaged offer is not offered
        x_shop_add(static_cast<int>(id), stats, static_cast<int>(level), static_cast<int>(category),
                   static_cast<int>(costtype), static_cast<int>(cost));
    }
}

// --- tables ---

namespace {
constexpr ChunkWriteFn kWriters[] = {
    x_save_chunk_OPTIONS, x_save_chunk_ACCOUNT, x_save_chunk_BASIC, x_save_chunk_STAGE,
    x_save_chunk_INVEN,   x_save_chunk_SKILL,   x_save_chunk_CHAR,  x_save_chunk_SHOP,
};
const ChunkReadEntry kReaders[] = {
    {x_string_to_u32("OP00"), x_load_chunk_OP00}, {x_string_to_u32("AC00"), x_load_chunk_AC00},
    {x_string_to_u32("BA00"), x_load_chunk_BA00}, {x_string_to_u32("ST00"), x_load_chunk_ST00},
    {x_string_to_u32("IV00"), x_load_chunk_IV00}, {x_string_to_u32("SK00"), x_load_chunk_SK00},
    {x_string_to_u32("CH00"), x_load_chunk_CH00}, {x_string_to_u32("SH00"), x_load_chunk_SH00},
};
const ChunkReadEntry kCoreReaders[] = {
    {x_string_to_u32("OP00"), x_load_chunk_OP00},
    {x_string_to_u32("AC00"), x_load_chunk_AC00},
};
}  // namespace

std::span<const ChunkWriteFn> save_chunk_writers() {
    return kWriters;
}
std::span<const ChunkReadEntry> save_chunk_readers() {
    return kReaders;
}
std::span<const ChunkReadEntry> save_core_chunk_readers() {
    return kCoreReaders;
}

}  // namespace vm
