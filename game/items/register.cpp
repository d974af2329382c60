/*
 * Connects the item code to the rest of the game: it registers the types by name, the pick-up
 * collision, the icon sprites and the save chunks, then fills three tables of functions. Code
 * elsewhere can reach items through reg.hooks(), item_reads() and actor_hooks() without naming the
 * functions behind them. The small helpers turn an equipment slot or an item id into a checked row
 * of the database.
 */
#include "game/items/register.h"

#include <cstddef>
#include <optional>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/core/registry.h"
#include "game/data/item_reads.h"
#include "game/items/database.h"
#include "game/items/death_payout.h"
#include "game/items/inventory.h"
#include "game/items/item_chunks.h"
#include "game/items/item_create.h"
#include "game/items/item_icons.h"
#include "game/items/item_table.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/pickups.h"
#include "game/items/potion.h"
#include "game/items/progression.h"

namespace vm {

namespace {

// A slot out of range answers -1. The stored row index is passed on as it is, so equipped() does
// its own range checks on it.
int equip_index(int slot) {
    if (slot < 0 || slot >= kEquipSlots) return -1;
    return database().equip_index[static_cast<std::size_t>(slot)];
}

std::optional<EquippedItem> equipped(int slot) {
    const __database& db = database();
    const int row = equip_index(slot);
    const auto r = static_cast<std::size_t>(row);
    // A row of -1 becomes a huge r in the cast, so r may index the rows only after these tests
    // have passed.
    if (row < 0 || row >= db.invencount || r >= db.inven_rows.size()) return std::nullopt;
    return EquippedItem{db.inven_stats(r), db.inven_level(r), db.inven_index(r)};
}

int item_art(int item_id) {
    const __database& db = database();
    const auto row = static_cast<std::size_t>(db.item_row_or_first(item_id));
    // An empty item table, or a negative row made huge by the cast, fails this test and answers
    // -1.
    return row < db.item_rows.size() ? db.item_insprite(row) : -1;
}

}  // namespace

void items_register(GameRegistry& reg) {
    reg.type<__database>("__database");
    // The five kinds below name parent_item as their parent, while the collision pair names only
    // parent_item and sys_entity.
    reg.type<parent_item>("parent_item");
    reg.type<item_gold, parent_item>("item_gold");
    reg.type<item_item, parent_item>("item_item");
    reg.type<item_consume, parent_item>("item_consume");
    reg.type<item_orb, parent_item>("item_orb");
    reg.type<item_buff, parent_item>("item_buff");
    // A pick-up is taken in the frame's collision phase, touching the player.
    reg.run().collision.add_event(eng::type_of<parent_item>(), eng::type_of<sys_entity>());
    register_item_icon_sprites(reg.run().assets);

    reg.save_chunk(SaveChunk::inventory, "IV00", x_save_chunk_INVEN, x_load_chunk_IV00);
    reg.save_chunk(SaveChunk::shop, "SH00", x_save_chunk_SHOP, x_load_chunk_SH00);

    reg.hooks().x_table_to_equip = x_table_to_equip;
    reg.hooks().x_database_init = [] { x_database_init(); };

    ItemReads& reads = item_reads();
    reads.equip_index = equip_index;
    reads.equipped = equipped;
    reads.item_art = item_art;
    reads.option_table = item_option_table;
    reads.slot_main_option = equip_slot_main_option;
    // Reads option "1", the one re_pc_item_refine() raises by one on success, so both must keep
    // using the same key.
    reads.refine_level = [](std::string_view stats) {
        return option_number(re_item_option_get_orig(stats, "1", 1));
    };
    reads.spstat_value = re_pc_get_spstat_value;
    reads.next_exp = re_get_next_exp;

    ActorHooks& actors = actor_hooks();
    actors.re_entity_drop = re_entity_drop;
    actors.x_player_entity_update = x_player_entity_update;
    actors.re_item_use = re_item_use;
    actors.re_item_create = re_item_create;
}

}  // namespace vm
