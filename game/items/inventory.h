#pragma once

#include <string>
#include <string_view>

#include "game/items/database.h"

namespace vm {

// Capacity (value slot 6): 20 at a new game, +5 per extension, at most 40.
inline constexpr int kInventoryCapacityStart = 20;
inline constexpr int kInventoryCapacityStep = 5;
inline constexpr int kInventoryCapacityMax = 40;

// The longest option string the generator makes: an epic-tier weapon or armour
// of grade 4 at refine 9 with five random options, each as long as an option
// can be: "1:9|2:4|3:110|22:110|" and five of "30:110:200" (75 characters).
inline constexpr int kOptionStringMaxLength = 75;

// The most rows the inventory holds, whatever the capacity says. The save file
// is one 8,192-byte image whose inventory chunk stores each row as id (2),
// level (1) and the option string with its zero byte; with every other chunk
// at its fullest (40 consumable records, every stage key of three characters,
// 80 skill book rows, eight shop rows at the longest option string) 6,062
// bytes are left, which 76 rows of 79 bytes fill. A row beyond this would
// make the save fail, so the adders refuse it instead and the item stays where
// it came from.
inline constexpr int kInventoryMaxRows = 76;

// Appends a row with new marker 0 (the save reader's add); 1 appended, 0 refused.
int x_inventory_add(int item_id, std::string_view stats, int level);
// Appends a row with its derived fields: 1 appended; 0 for an id below 10000
// or when the inventory already holds kInventoryMaxRows rows. No capacity
// test, no sound, no save.
int x_inventory_add_ext(int item_id, std::string_view stats, int level, int renew);
// Recomputes the slot's five derived fields from its option string.
void x_inventory_refresh_stats(int slot);
// Plays the sale sound, removes the row and mends both equipment tables. Pays
// nothing and saves nothing. A row whose id has no item record, or a slot
// outside the inventory, changes nothing.
void x_inventory_sell(int slot);
// Mends both equipment tables for a row that has left the inventory: what
// wore it wears nothing, and the rows after it move up by one.
void x_equipment_forget_row(int slot);

// Equips the row for the current character's live slots only: 1 done, 0 for
// an id without a record or an item above the character's level.
int x_lobby_item_equip(int slot);
// 1 when the mask is 255 or holds the character's bit.
int x_item_equip_check(int mask, int character);
// "" for a negative mask, else the class line of an item.
std::string x_item_equip_string(int mask);

// The live slots into the current character's row of equip_table.
void x_equip_to_table();
// The current character's row of equip_table becomes the live equip_index.
void x_table_to_equip();

// Gold of the next +5 extension at a capacity; -1 when none is offered (40
// or more).
int inven_extend_price(int capacity);

// Fills the caller's list d_shop_index (count dcount) with the shop rows of a
// category in shop order, and remembers the category.
template <class Caller>
void x_lobby_item_category(Caller& self, int category) {
    const auto& db = database();
    self.d_shop_index.clear();
    self.dcount = 0;
    for (int row = 0; row < db.shopcount; ++row) {
        if (db.shop_category(static_cast<std::size_t>(row)) != category) continue;
        self.d_shop_index.push_back(row);
        ++self.dcount;
    }
    self.last_category = category;
}

}  // namespace vm
