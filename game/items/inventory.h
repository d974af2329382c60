#pragma once

#include <string>
#include <string_view>

namespace vm {

// Appends an inventory row (new-item marker 0); an id below 10000 adds nothing.
void x_inventory_add(int item_id, std::string_view stats, int level);
// Appends a shop row; answers 0 and adds nothing when the item table does not
// hold the id, else 1.
int x_shop_add(int item_id, std::string_view stats, int level, int category, int costtype,
               int costvalue);
// The current character's row of equip_table becomes the live equip_index.
void x_table_to_equip();

}  // namespace vm
