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

// Removes row `at`, shifting the later rows down; a row past the end changes
// nothing.
template <class T>
void erase_row(std::vector<T>& rows, std::size_t at) {
    if (at < rows.size()) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
}

// One row of the item table: an item the game knows.
struct ItemTableRow {
    int item_index = 0;      // item id
    int item_sprite = -1;    // icon
    int item_insprite = -1;  // weapon art id, -1 none
    std::string item_name;
    int item_equip = 0;      // the characters who may equip it, one bit each
    std::string item_stats;  // option template, or the description of others
    int item_price = 0;
    friend bool operator==(const ItemTableRow&, const ItemTableRow&) = default;
};

// One inventory row: an item of equipment the player holds.
struct InvenRow {
    int inven_index = 0;      // item id
    std::string inven_stats;  // option string
    int inven_level = 1;      // item level 1-72
    int inven_renew = 0;      // 1 while the item is new to the player
    // Derived from the option string when the row is written.
    int inven_refine_value = 0;
    int inven_grade_type = 0;
    int inven_option_count = 0;
    std::string inven_stats_string;
    int inven_costvalue = 0;
    friend bool operator==(const InvenRow&, const InvenRow&) = default;
};

// One shop row: an offer of the shop's stock.
struct ShopRow {
    int shop_index = 0;  // item id; 1000 is a separator
    std::string shop_stats;
    int shop_level = 1;
    int shop_category = 0;
    int shop_costtype = 0;
    int shop_costvalue = 0;
    int shop_grade_type = 0;
    std::string shop_stats_string;
    friend bool operator==(const ShopRow&, const ShopRow&) = default;
};

// The one item record of the run: the item table, and beside it the
// inventory, the equipment slots and the shop stock. Each table is rows of
// one struct with a count; its fields are read and written by their own
// names, row first (inven_level(r)). The item table has a map from item id
// to row; the creation handler fills it and nothing changes it afterwards.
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

    // --- item table: rows 0..itemcount-1, filled by item_table_fill ---
    int itemcount = 0;
    std::map<int, int> itemmap;
    std::vector<ItemTableRow> item_rows;
    int& item_index(std::size_t r) { return item_rows[r].item_index; }
    int item_index(std::size_t r) const { return item_rows[r].item_index; }
    int& item_sprite(std::size_t r) { return item_rows[r].item_sprite; }
    int item_sprite(std::size_t r) const { return item_rows[r].item_sprite; }
    int& item_insprite(std::size_t r) { return item_rows[r].item_insprite; }
    int item_insprite(std::size_t r) const { return item_rows[r].item_insprite; }
    std::string& item_name(std::size_t r) { return item_rows[r].item_name; }
    const std::string& item_name(std::size_t r) const { return item_rows[r].item_name; }
    int& item_equip(std::size_t r) { return item_rows[r].item_equip; }
    int item_equip(std::size_t r) const { return item_rows[r].item_equip; }
    std::string& item_stats(std::size_t r) { return item_rows[r].item_stats; }
    const std::string& item_stats(std::size_t r) const { return item_rows[r].item_stats; }
    int& item_price(std::size_t r) { return item_rows[r].item_price; }
    int item_price(std::size_t r) const { return item_rows[r].item_price; }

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

    // Inventory rows 0..invencount-1, each field read and written under its
    // own name (inven_level(r)); x_inventory_add_ext and x_inventory_sell are
    // the one place rows come and go, and keep the rows invencount long.
    int invencount = 0;
    std::vector<InvenRow> inven_rows;
    int& inven_index(std::size_t r) { return inven_rows[r].inven_index; }
    int inven_index(std::size_t r) const { return inven_rows[r].inven_index; }
    std::string& inven_stats(std::size_t r) { return inven_rows[r].inven_stats; }
    const std::string& inven_stats(std::size_t r) const { return inven_rows[r].inven_stats; }
    int& inven_level(std::size_t r) { return inven_rows[r].inven_level; }
    int inven_level(std::size_t r) const { return inven_rows[r].inven_level; }
    int& inven_renew(std::size_t r) { return inven_rows[r].inven_renew; }
    int inven_renew(std::size_t r) const { return inven_rows[r].inven_renew; }
    int& inven_refine_value(std::size_t r) { return inven_rows[r].inven_refine_value; }
    int inven_refine_value(std::size_t r) const { return inven_rows[r].inven_refine_value; }
    int& inven_grade_type(std::size_t r) { return inven_rows[r].inven_grade_type; }
    int inven_grade_type(std::size_t r) const { return inven_rows[r].inven_grade_type; }
    int& inven_option_count(std::size_t r) { return inven_rows[r].inven_option_count; }
    int inven_option_count(std::size_t r) const { return inven_rows[r].inven_option_count; }
    std::string& inven_stats_string(std::size_t r) { return inven_rows[r].inven_stats_string; }
    const std::string& inven_stats_string(std::size_t r) const {
        return inven_rows[r].inven_stats_string;
    }
    int& inven_costvalue(std::size_t r) { return inven_rows[r].inven_costvalue; }
    int inven_costvalue(std::size_t r) const { return inven_rows[r].inven_costvalue; }

    // Shop rows 0..shopcount-1, likewise; x_shop_add, x_shop_remove and the
    // stock's clearing are the places rows come and go.
    int shopcount = 0;
    std::vector<ShopRow> shop_rows;
    int& shop_index(std::size_t r) { return shop_rows[r].shop_index; }
    int shop_index(std::size_t r) const { return shop_rows[r].shop_index; }
    std::string& shop_stats(std::size_t r) { return shop_rows[r].shop_stats; }
    const std::string& shop_stats(std::size_t r) const { return shop_rows[r].shop_stats; }
    int& shop_level(std::size_t r) { return shop_rows[r].shop_level; }
    int shop_level(std::size_t r) const { return shop_rows[r].shop_level; }
    int& shop_category(std::size_t r) { return shop_rows[r].shop_category; }
    int shop_category(std::size_t r) const { return shop_rows[r].shop_category; }
    int& shop_costtype(std::size_t r) { return shop_rows[r].shop_costtype; }
    int shop_costtype(std::size_t r) const { return shop_rows[r].shop_costtype; }
    int& shop_costvalue(std::size_t r) { return shop_rows[r].shop_costvalue; }
    int shop_costvalue(std::size_t r) const { return shop_rows[r].shop_costvalue; }
    int& shop_grade_type(std::size_t r) { return shop_rows[r].shop_grade_type; }
    int shop_grade_type(std::size_t r) const { return shop_rows[r].shop_grade_type; }
    std::string& shop_stats_string(std::size_t r) { return shop_rows[r].shop_stats_string; }
    const std::string& shop_stats_string(std::size_t r) const {
        return shop_rows[r].shop_stats_string;
    }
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
