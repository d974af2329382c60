/*
 * Turns the global record and the value store into save chunks and back. A writer opens its chunk,
 * appends fields from the live state and closes it; the matching reader takes the same fields in
 * the same order from the chunk's body. Nothing in a body names its fields, so the order and
 * widths in the tables and functions here are the file format, and a change on one side alone
 * misreads existing saves. core_save_chunks_register ties the pairs to their tags, and the save
 * file code gets them back through the three span functions.
 */
#include "game/core/save_chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/core/global2.h"
#include "game/core/registry.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"

namespace vm {
namespace {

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
// A slot's place counted from the start of the character's block, and how many bytes it takes in
// the file.
struct BlockField {
    int offset;
    Width width;
};
// Shared by the writer and the reader of "CH00". The widths add up to 17 bytes, so a character
// takes 18 with its index in front.
constexpr BlockField kBlockFields[] = {
    {cb_owned, Width::u8},        {cb_level, Width::u8},       {cb_exp, Width::u32},
    {cb_free_points, Width::s16}, {cb_str, Width::u8},         {cb_vit, Width::u8},
    {cb_dex, Width::u8},          {cb_int, Width::u8},         {cb_special, Width::u8},
    {cb_special + 1, Width::u8},  {cb_special + 2, Width::u8}, {cb_reward_points, Width::s16},
};

// A value store slot is an int; a stored u32 above its range must not turn
// negative on the way in.
int to_slot_value(std::int64_t v) {
    // 3000000000 becomes 2147483647 here, where a plain cast would give a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// --- writers ---

void x_save_chunk_OPTIONS(SaveWriter& out) {
    const auto& g = g2();
    const auto start = out.begin_chunk("OP00");
    for (const auto field : kPlainOptions) out.u8(g.*field);
    // Rounded and not cut: 0.29 * 100 comes out just under 29 in floating point and would be
    // stored as 28.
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
    // The cap is applied to the live value too, so the player's gold and the saved gold agree
    // after a save.
    if (sv_get(sv_gold) > kGoldCap) sv_set(sv_gold, kGoldCap);
    const auto start = out.begin_chunk("BA00");
    out.s32(sv_get(sv_gold));
    out.s16(sv_get(sv_char));
    out.s16(sv_get(sv_inven_size));
    out.end_chunk(start);
}

void x_save_chunk_STAGE(SaveWriter& out) {
    const auto start = out.begin_chunk("ST00");
    // The number of entries is not known until the zeros are skipped, so a 0 holds its place and
    // is overwritten after the loop.
    const auto count_at = out.tell();
    out.u16(0);
    int written = 0;
    for (const auto& [key, value] : g2().stage_map) {
        // A stage at 0 is left out, and the count covers the entries written, not the size of the
        // map.
        if (value == 0) continue;
        out.u16(key);
        out.u8(value);
        ++written;
    }
    out.poke_u16(count_at, written);
    out.end_chunk(start);
}

void x_save_chunk_CHAR(SaveWriter& out) {
    const auto start = out.begin_chunk("CH00");
    out.u8(kCharacterCount);
    for (int c = 0; c < kCharacterCount; ++c) {
        // The index goes in front of the fields so that the reader can tell whose block it is
        // without relying on the order.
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

// --- readers ---

namespace {

constexpr const char* kFreshStageLast = "0,0,0";

// "mode,act,stage": three whole numbers of one to three digits.
bool stage_last_reads(std::string_view last) {
    // Counts commas passed and digits since the last one. "1,12,3" ends with two commas and a
    // digit and is accepted; "1,,3" fails at the second comma, and "1234,1,1" at its fourth digit.
    int fields = 0;
    std::size_t digits = 0;
    for (const char c : last) {
        if (c >= '0' && c <= '9') {
            if (++digits > 3) return false;
        } else if (c == ',' && digits > 0 && fields < 2) {
            ++fields;
            digits = 0;
        } else {
            return false;
        }
    }
    return fields == 2 && digits > 0;
}

}  // namespace

void x_load_chunk_OP00(ChunkReader& in) {
    auto& g = g2();
    for (const auto field : kPlainOptions) {
        const auto v = in.u8();
        // Checked before the value is stored, so options beyond the end of a short chunk keep the
        // values they had.
        if (!in.ok()) return;
        g.*field = static_cast<int>(v);
    }
    for (const auto field : kSizeOptions) {
        const auto v = in.u8();
        if (!in.ok()) return;
        // Undoes the writer's whole percent: 125 becomes 1.25.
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
    // A text that is present but malformed is replaced and logged, while one that is missing
    // leaves stage_last alone.
    if (!stage_last_reads(last)) {
        eng::log_error("save: the last stage \"" + last + "\" is no mode, act and stage; it is " +
                       kFreshStageLast + " again");
        g.stage_last = kFreshStageLast;
        return;
    }
    g.stage_last = std::move(last);
}

void x_load_chunk_BA00(ChunkReader& in) {
    const auto gold = in.s32();
    if (!in.ok()) return;
    sv_set(sv_gold, static_cast<int>(gold));
    auto character = in.s16();
    if (!in.ok()) return;
    // Replaced before it is stored or passed on, so an unknown character reaches neither the value
    // store nor x_set_character.
    if (!is_character(character)) character = 0;  // the new game's character
    sv_set(sv_char, static_cast<int>(character));
    const auto size = in.s16();
    if (in.ok()) sv_set(sv_inven_size, static_cast<int>(size));
    // Runs even when the inventory size could not be read, because the character is already known
    // by then.
    x_set_character(static_cast<int>(character));
}

void x_load_chunk_ST00(ChunkReader& in) {
    // Opens stage 1 of act 1 for every character that has it at 0. This comes before the entries
    // of the file, so a stored value for that stage wins.
    for (int c = 0; c < kCharacterCount; ++c)
        if (x_get_stage(c, 1, 1) == 0) x_set_stage(c, 1, 1, 1);
    g2().stage_stat_point = 0;
    const auto n = in.u16();
    for (std::int64_t i = 0; i < n && in.ok(); ++i) {
        const auto key = in.u16();
        const auto value = in.u8();
        if (!in.ok()) return;
        const auto k = static_cast<int>(key);
        // The key packs three numbers in decimal: 10203 splits into 1, 2 and 3. The last two have
        // two digits each.
        x_set_stage(k / 10000, k / 100 % 100, k % 100, static_cast<int>(value));
    }
}

void x_load_chunk_CH00(ChunkReader& in) {
    // A larger count in the file is cut to the characters the game has.
    const auto characters = std::min<std::int64_t>(in.u8(), kCharacterCount);
    for (std::int64_t i = 0; i < characters && in.ok(); ++i) {
        const auto c = in.u8();
        // A whole record is gathered before any of it is applied, so a record cut off in the
        // middle leaves that character untouched.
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
        // The fields of an unknown index have been read by now, so skipping it leaves the reader
        // at the start of the next record.
        if (!is_character(c)) continue;
        const int block = sv_char_block(static_cast<int>(c));
        for (std::size_t f = 0; f < values.size(); ++f)
            sv_set(block + kBlockFields[f].offset, to_slot_value(values[f]));
    }
}

std::span<const ChunkWriteFn> save_chunk_writers() {
    return game_tables().chunk_writers;
}
std::span<const ChunkReadEntry> save_chunk_readers() {
    return game_tables().chunk_readers;
}
std::span<const ChunkReadEntry> save_core_chunk_readers() {
    return game_tables().early_chunk_readers;
}

void core_save_chunks_register(GameRegistry& reg) {
    // The tag given here must be the one the writer passes to begin_chunk, as loading finds the
    // reader by the tag in the file.
    reg.save_chunk(SaveChunk::options, "OP00", x_save_chunk_OPTIONS, x_load_chunk_OP00, true);
    reg.save_chunk(SaveChunk::account, "AC00", x_save_chunk_ACCOUNT, x_load_chunk_AC00, true);
    reg.save_chunk(SaveChunk::basic, "BA00", x_save_chunk_BASIC, x_load_chunk_BA00);
    reg.save_chunk(SaveChunk::stage, "ST00", x_save_chunk_STAGE, x_load_chunk_ST00);
    reg.save_chunk(SaveChunk::character, "CH00", x_save_chunk_CHAR, x_load_chunk_CH00);
}

}  // namespace vm
