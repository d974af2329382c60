#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/world/instance.h"

namespace vm {

inline constexpr int kEquipSlots = 3;       // 0 weapon, 1 armour, 2 pet
inline constexpr int kEquipCharacters = 3;  // characters 0..2
inline constexpr int kFirstEquipmentId = 10000;

// Removes row `at` of one parallel column, shifting the later rows down; a
// row past the end changes nothing.
template <class T>
void erase_row(std::vector<T>& column, std::size_t at) {
    if (at < column.size()) column.erase(column.begin() + static_cast<std::ptrdiff_t>(at));
}

// The one item record of the run: the item table, and beside it the
// inventory, the equipment slots and the shop stock. The item table is
// parallel arrays with a count and a map from item id to row, filled by the
// creation handler and never changed afterwards.
//
// An object type of its own (persistent); database() finds the one instance
// without a search.
class __database final : public eng::Instance {
  public:
    __database();
    __database(const __database&) = default;
    __database& operator=(const __database&) = default;
    ~__database() override;

    // Fills the item table with the texts of this run's text table, then
    // builds the shop's fixed part.
    void on_create() override;
    // User events: 0 the shop's fixed part, 1 a random equipment stock after it.
    static void events(eng::EventTable<__database>& e) {
        e.user(0, &__database::fixed_stock);
        e.user(1, &__database::random_stock);
    }
    void fixed_stock();
    void random_stock();
    // Entering the shop room reprices its potions and rune.
    void on_room_start() override;

    // --- item table ---
    int itemcount = 0;
    std::map<int, int> itemmap;
    std::vector<int> item_index;
    std::vector<int> item_sprite;
    std::vector<int> item_insprite;
    std::vector<std::string> item_name;
    std::vector<int> item_equip;
    std::vector<std::string> item_stats;
    std::vector<int> item_price;

    // The record index of an item id, or -1 when the id has no record.
    int item_row(int item_id) const {
        const auto it = itemmap.find(item_id);
        return it == itemmap.end() ? -1 : it->second;
    }
    // Readers that must show something fall back to record 0.
    int item_row_or_first(int item_id) const {
        const int row = item_row(item_id);
        return row < 0 ? 0 : row;
    }

    // Equipment: the inventory row each character wears per slot, and the
    // current character's live copy; -1 none.
    std::array<std::array<int, kEquipSlots>, kEquipCharacters> equip_table{
        {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}};
    std::array<int, kEquipSlots> equip_index{-1, -1, -1};

    // Inventory rows 0..invencount-1.
    int invencount = 0;
    std::vector<int> inven_index;
    std::vector<std::string> inven_stats;
    std::vector<int> inven_level;
    std::vector<int> inven_renew;
    std::vector<int> inven_refine_value;
    std::vector<int> inven_grade_type;
    std::vector<int> inven_option_count;
    std::vector<std::string> inven_stats_string;
    std::vector<int> inven_costvalue;

    // Shop rows 0..shopcount-1.
    int shopcount = 0;
    std::vector<int> shop_index;
    std::vector<std::string> shop_stats;
    std::vector<int> shop_level;
    std::vector<int> shop_category;
    std::vector<int> shop_costtype;
    std::vector<int> shop_costvalue;
    std::vector<int> shop_grade_type;
    std::vector<std::string> shop_stats_string;
};

// The name code outside the record's own files already uses.
using Database = __database;

// The one item record. x_database_init() makes it (in the current run's world
// when there is one); database() makes it on first use, so a subsystem can be
// tested without the start-up.
__database& database();
// Ends any existing record and makes a new one.
void x_database_init();

}  // namespace vm
