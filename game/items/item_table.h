#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/items/database.h"

namespace vm {

// Option templates of the equipment rows: id:weight:layer entries, weight -100
// a fixed option, a positive weight a random one, a layer above 0 a group of
// which at most one is drawn.
extern const std::string_view weapon_option;
extern const std::string_view armor_option;
extern const std::string_view pet_option;

inline constexpr int kItemRecordCount = 61;
inline constexpr int kItemSeparator = 1000;

// The texts a record copies when it is made: LANG_ITEM[id] and LANG_ITEM_DEC[id].
struct ItemTexts final {
    std::function<std::string(int item_id)> name;
    std::function<std::string(int item_id)> description;
};

// x_database_init with the given texts (the text table is not consulted).
void x_database_init(const ItemTexts& texts);
// Fills a new record's item table.
void item_table_fill(__database& db, const ItemTexts& texts);

// Appends a record and maps its id to it; only the record's creation calls it.
void x_item_add(__database& db, int id, int icon, int weapon_art, std::string name, int equip_mask,
                std::string stats, int price);

// The equipment slot of an item id: 0 weapon, 1 armour, 2 pet, -1 none.
int item_equip_slot(int item_id);
// The main option of an equipment slot as text ("3", "4", "44"; "" for no slot).
std::string_view equip_slot_main_option(int slot);
// The main option of an item id as text ("3", "4", "44"; "" for non-equipment).
std::string item_main_option(int item_id);

}  // namespace vm
