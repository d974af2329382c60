#include "game/items/register.h"

#include <cstddef>
#include <optional>

#include "game/core/registry.h"
#include "game/data/item_reads.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_chunks.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/progression.h"

namespace vm {

namespace {

std::optional<EquippedItem> equipped(int slot) {
    if (slot < 0 || slot >= kEquipSlots) return std::nullopt;
    const __database& db = database();
    const int row = db.equip_index[static_cast<std::size_t>(slot)];
    const auto r = static_cast<std::size_t>(row);
    if (row < 0 || row >= db.invencount || r >= db.inven_stats.size() || r >= db.inven_level.size())
        return std::nullopt;
    return EquippedItem{db.inven_stats[r], db.inven_level[r]};
}

std::optional<int> equipped_weapon_art() {
    const __database& db = database();
    const int entry = db.equip_index[0];
    if (entry == -1) return std::nullopt;
    // An entry outside the inventory reads as a missing item id: row 0.
    const bool in_inventory = entry >= 0 && entry < db.invencount &&
                              static_cast<std::size_t>(entry) < db.inven_index.size();
    const int row =
        in_inventory ? db.item_row_or_first(db.inven_index[static_cast<std::size_t>(entry)]) : 0;
    return static_cast<std::size_t>(row) < db.item_insprite.size()
               ? db.item_insprite[static_cast<std::size_t>(row)]
               : -1;
}

}  // namespace

void items_register(GameRegistry& reg) {
    reg.type<__database>("__database");

    reg.save_chunk(SaveChunk::inventory, "IV00", x_save_chunk_INVEN, x_load_chunk_IV00);
    reg.save_chunk(SaveChunk::shop, "SH00", x_save_chunk_SHOP, x_load_chunk_SH00);

    reg.hooks().x_table_to_equip = x_table_to_equip;
    reg.hooks().x_database_init = [] { x_database_init(); };

    ItemReads& reads = item_reads();
    reads.equipped = equipped;
    reads.equipped_weapon_art = equipped_weapon_art;
    reads.option_table = item_option_table;
    reads.slot_main_option = equip_slot_main_option;
    reads.refine_level = [](std::string_view stats) {
        return option_number(re_item_option_get_orig(stats, "1", 1));
    };
    reads.spstat_value = re_pc_get_spstat_value;
    reads.next_exp = re_get_next_exp;
}

}  // namespace vm
