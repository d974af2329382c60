#include "game/items/inventory.h"

#include <string>

#include "game/core/value_store.h"
#include "game/items/database.h"

namespace vm {

// The derived fields (refine value, grade, option count, display text, value)
// come from the option summary of the item options; until that lands they
// keep their blank values.
void x_inventory_add(int item_id, std::string_view stats, int level) {
    if (item_id < kFirstEquipmentId) return;
    auto& db = database();
    const auto n = static_cast<std::size_t>(db.invencount);
    db.inven_index.resize(n);
    db.inven_stats.resize(n);
    db.inven_level.resize(n);
    db.inven_renew.resize(n);
    db.inven_refine_value.resize(n);
    db.inven_grade_type.resize(n);
    db.inven_option_count.resize(n);
    db.inven_stats_string.resize(n);
    db.inven_costvalue.resize(n);
    db.inven_index.push_back(item_id);
    db.inven_stats.emplace_back(stats);
    db.inven_level.push_back(level);
    db.inven_renew.push_back(0);
    db.inven_refine_value.push_back(0);
    db.inven_grade_type.push_back(0);
    db.inven_option_count.push_back(0);
    db.inven_stats_string.emplace_back();
    db.inven_costvalue.push_back(0);
    ++db.invencount;
}

int x_shop_add(int item_id, std::string_view stats, int level, int category, int costtype,
               int costvalue) {
    auto& db = database();
    if (!db.itemmap.contains(item_id)) return 0;
    const auto n = static_cast<std::size_t>(db.shopcount);
    db.shop_index.resize(n);
    db.shop_stats.resize(n);
    db.shop_level.resize(n);
    db.shop_category.resize(n);
    db.shop_costtype.resize(n);
    db.shop_costvalue.resize(n);
    db.shop_grade_type.resize(n);
    db.shop_stats_string.resize(n);
    db.shop_index.push_back(item_id);
    db.shop_stats.emplace_back(stats);
    db.shop_level.push_back(level);
    db.shop_category.push_back(category);
    db.shop_costtype.push_back(costtype);
    // Equipment is priced from its option string, never from the given cost.
    db.shop_costvalue.push_back(item_id >= kFirstEquipmentId ? 0 : costvalue);
    db.shop_grade_type.push_back(0);
    db.shop_stats_string.emplace_back();
    ++db.shopcount;
    return 1;
}

void x_table_to_equip() {
    const int c = sv_get(sv_char);
    if (c < 0 || c >= kEquipCharacters) return;
    auto& db = database();
    db.equip_index = db.equip_table[static_cast<std::size_t>(c)];
}

}  // namespace vm
