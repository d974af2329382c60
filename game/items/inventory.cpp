/*
 * Keeps the inventory rows, the values derived from them and the worn slots in step. A row is
 * named by its position, so adding appends at the end, and removing shifts the later rows and then
 * mends the worn numbers. equip_index holds the current character's live slots and equip_table one
 * such set per character. Equipping changes just the live slots; x_equip_to_table copies them into
 * the table, and x_table_to_equip overwrites them from it.
 */
#include "game/items/inventory.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {
namespace {

constexpr int kSoundSell = 20001;
constexpr int kSoundEquipWeapon = 20003;
constexpr int kSoundEquipArmour = 20004;

// Without a running game (a subsystem on its own) there is nothing to hear.
void play(int code) {
    if (eng::has_rt()) re_sound_control(nullptr, code, 0, 1);
}

int current_character() {
    return sv_get(sv_char);
}

int current_level() {
    const int c = current_character();
    // An unknown character counts as level 0, so x_lobby_item_equip refuses it any item of level 1
    // or more.
    if (c < 0 || c >= kEquipCharacters) return 0;
    return sv_get(sv_char_block(c) + cb_level);
}

// The numbers of the summary head "refine,grade,count}".
std::array<int, 3> summary_head(std::string_view summary) {
    // Numbers absent from the head stay 0: "3,2}" gives 3, 2, 0.
    std::array<int, 3> numbers{};
    const std::string_view head = summary.substr(0, summary.find('}'));
    std::size_t from = 0;
    for (int& n : numbers) {
        const auto comma = head.find(',', from);
        // At the last number comma is npos, and the huge length that results is cut by substr at
        // the end of the head.
        n = eng::to_int(eng::str::to_real(head.substr(from, comma - from)));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return numbers;
}

}  // namespace

int x_inventory_add(int item_id, std::string_view stats, int level) {
    return x_inventory_add_ext(item_id, stats, level, 0);
}

int x_inventory_add_ext(int item_id, std::string_view stats, int level, int renew) {
    if (item_id < kFirstEquipmentId) return 0;
    auto& db = database();
    if (db.invencount >= kInventoryMaxRows) return 0;
    const auto n = static_cast<std::size_t>(db.invencount);
    // The rows are kept exactly invencount long.
    db.inven_rows.resize(n);
    InvenRow row;
    row.inven_index = item_id;
    row.inven_stats = std::string(stats);
    row.inven_level = level;
    row.inven_renew = renew;
    db.inven_rows.push_back(std::move(row));
    // The count must rise before the refresh, which turns away a slot at or beyond invencount.
    ++db.invencount;
    x_inventory_refresh_stats(static_cast<int>(n));
    return 1;
}

// The derived fields are stored, so this has to run again after a change to the row's id, level or
// option string.
void x_inventory_refresh_stats(int slot) {
    auto& db = database();
    if (slot < 0 || slot >= db.invencount) return;
    const auto s = static_cast<std::size_t>(slot);
    const std::string main = item_main_option(db.inven_index(s));
    const std::string& stats = db.inven_stats(s);
    const Real level = db.inven_level(s);
    const std::string summary = item_option_summary(stats, level, main);
    const auto head = summary_head(summary);
    db.inven_refine_value(s) = head[0];
    db.inven_grade_type(s) = head[1];
    db.inven_option_count(s) = head[2];
    const auto brace = summary.find('}');
    // The text after the first brace is kept: "3,2,5}abc" leaves "abc". Without a brace the stored
    // text is empty.
    db.inven_stats_string(s) =
        brace == std::string::npos ? std::string{} : summary.substr(brace + 1);
    db.inven_costvalue(s) = eng::to_int(item_option_price(stats, level, main));
}

void x_inventory_sell(int slot) {
    auto& db = database();
    if (slot < 0 || slot >= db.invencount) return;
    const auto s = static_cast<std::size_t>(slot);
    // Tested before the sound and the removal, so a refused sale is silent and leaves the row in
    // place.
    if (db.item_row(db.inven_index(s)) < 0) return;
    play(kSoundSell);
    erase_row(db.inven_rows, s);
    --db.invencount;
    x_equipment_forget_row(slot);
}

void x_equipment_forget_row(int slot) {
    // The table is what the save stores: its slot numbers must keep pointing
    // at the same items.
    for (auto& row : database().equip_table) {
        // With slot 2 removed, worn rows 1, 2 and 5 become 1, -1 and 4. An empty slot's -1 lies
        // below any valid row number and stays.
        for (int& worn : row) {
            if (worn == slot) {
                worn = -1;
            } else if (worn > slot) {
                --worn;
            }
        }
    }
    // The live slots are reloaded from the mended table, not mended themselves, so a live change
    // that x_equip_to_table has not copied yet is overwritten here.
    x_table_to_equip();
}

int x_lobby_item_equip(int slot) {
    auto& db = database();
    if (slot < 0 || slot >= db.invencount) return 0;
    const int id = db.inven_index(static_cast<std::size_t>(slot));
    if (db.item_row(id) < 0) return 0;
    if (db.inven_level(static_cast<std::size_t>(slot)) > current_level()) return 0;
    // The ten-thousands digit picks the slot: 10103 gives 0, the weapon, and 20004 gives 1, the
    // armour. A kind without a slot equips nothing, yet the answer is still 1.
    const int kind = id / 10000 - 1;
    if (kind >= 0 && kind < kEquipSlots) {
        db.equip_index[static_cast<std::size_t>(kind)] = slot;
        if (kind == 0) play(kSoundEquipWeapon);
        if (kind == 1) play(kSoundEquipArmour);
    }
    return 1;
}

int x_item_equip_check(int mask, int character) {
    if (mask == 255) return 1;
    // The limit of 30 keeps the shift below within a 32-bit int. Mask 5 (binary 101) admits
    // characters 0 and 2.
    if (mask < 0 || character < 0 || character > 30) return 0;
    return (mask >> character) & 1;
}

std::string x_item_equip_string(int mask) {
    if (mask < 0) return "";
    const auto& l = loc();
    std::string line = l.LANG_EQUIPABLE + " : ";
    if (mask == 255) return line + l.LANG_ALL;
    bool first = true;
    // Mask 5 lists the names of characters 0 and 2 with a comma between them; mask 0 leaves the
    // label and colon alone.
    for (int c = 0; c < kEquipCharacters; ++c) {
        if (((mask >> c) & 1) == 0) continue;
        if (!first) line += ", ";
        line += l.LANG_CHAR_NAME[c];
        first = false;
    }
    return line;
}

void x_equip_to_table() {
    const int c = current_character();
    if (c < 0 || c >= kEquipCharacters) return;
    auto& db = database();
    db.equip_table[static_cast<std::size_t>(c)] = db.equip_index;
}

void x_table_to_equip() {
    const int c = current_character();
    if (c < 0 || c >= kEquipCharacters) return;
    auto& db = database();
    db.equip_index = db.equip_table[static_cast<std::size_t>(c)];
}

int inven_extend_price(int capacity) {
    if (capacity >= kInventoryCapacityMax) return -1;
    // ceil((capacity - 20) / 5) in whole numbers; below 20 the quotient rounds
    // towards zero, which is the ceiling of a negative fraction.
    const int over = capacity - kInventoryCapacityStart;
    const int steps = over > 0 ? (over + kInventoryCapacityStep - 1) / kInventoryCapacityStep
                               : over / kInventoryCapacityStep;
    // Capacity 20 has 0 steps and costs 2500, 25 costs 7500, 30 costs 12500 and 35 costs 17500. An
    // uneven 23 rounds up to one step, the price of 25.
    return -2500 + (1 + steps) * 5000;
}

}  // namespace vm
