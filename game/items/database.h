#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vm {

inline constexpr int kEquipSlots = 3;       // 0 weapon, 1 armour, 2 pet
inline constexpr int kEquipCharacters = 3;  // characters 0..2
inline constexpr int kFirstEquipmentId = 10000;

// The item record (`__database` of the game): the item table, the inventory,
// the equipment slots and the shop stock, as parallel arrays with a count.
class Database final {
public:
    // Item table: item id -> row.
    std::map<int, int> itemmap;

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

// The one item record of the run.
Database& database();
// Replaces the item record with a fresh one.
void x_database_init();

}  // namespace vm
