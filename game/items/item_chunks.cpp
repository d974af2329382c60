#include "game/items/item_chunks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/shop_stock.h"

namespace vm {
namespace {

constexpr int kConsumableRecords = 40;  // value slots 100..139
constexpr int kConsumableMax = 999;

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

void x_save_chunk_INVEN(SaveWriter& out) {
    const auto& db = database();
    const auto start = out.begin_chunk("IV00");
    out.u8(kCharacterCount);
    for (int c = 0; c < kCharacterCount; ++c) {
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
        if (db.inven_index(r) < kFirstEquipmentId) continue;
        out.u16(db.inven_index(r));
        out.u8(db.inven_level(r));
        out.text(db.inven_stats(r));
        ++records;
    }
    out.poke_count_u8(count_at, records, "inventory chunk");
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
        if (db.shop_index(r) < kFirstEquipmentId) continue;
        out.u16(db.shop_index(r));
        out.u8(db.shop_level(r));
        out.text(db.shop_stats(r));
        out.u8(db.shop_category(r));
        out.u8(db.shop_costtype(r));
        out.u32(db.shop_costvalue(r));
        ++records;
    }
    out.poke_count_u8(count_at, records, "shop chunk");
    out.end_chunk(start);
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
        // Rows of the file whose item is in no item table: every later lookup
        // (name, icon, price, equipping) would have to survive them.
        std::vector<int> dropped;
        int row = 0;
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
                if (db.item_row(static_cast<int>(id)) < 0) {
                    eng::log_error("save: inventory row " + std::to_string(row) + " holds item " +
                                   std::to_string(id) + ", which does not exist; it is dropped");
                    x_save_reading_loses("inventory rows of unknown items");
                    dropped.push_back(row++);
                    continue;
                }
                ++row;
                x_inventory_add(static_cast<int>(id), stats, static_cast<int>(level));
            }
        }
        // Last first, so each number still names the row it named in the file.
        for (auto r = dropped.rbegin(); r != dropped.rend(); ++r) x_equipment_forget_row(*r);
    }
    // The record count covers consumables too, so a row can pass the test
    // above and still lie past the inventory.
    sanitise_equipment();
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

}  // namespace vm
