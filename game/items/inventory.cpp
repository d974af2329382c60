#include "game/items/inventory.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/option_summary.h"

namespace vm {
namespace {

// The main option of an equipment id: damage, defence or pet power.
std::string_view main_option_of(int item_id) {
    if (item_id >= 10000 && item_id < 20000) return "3";
    if (item_id >= 20000 && item_id < 30000) return "4";
    if (item_id >= 30000 && item_id < 40000) return "44";
    return "0";
}

// The option summary "refine,grade,count}texts" taken apart.
struct Derived {
    int refine = 0;
    int grade = 0;
    int option_count = 0;
    std::string text;
    int price = 0;
};

Derived derive(int item_id, std::string_view stats, int level) {
    const auto main = main_option_of(item_id);
    const std::string summary = item_option_summary(stats, level, main);
    Derived d;
    const auto brace = summary.find('}');
    const std::string_view head = std::string_view(summary).substr(0, brace);
    std::array<int*, 3> numbers = {&d.refine, &d.grade, &d.option_count};
    std::size_t from = 0;
    for (int* n : numbers) {
        const auto comma = head.find(',', from);
        *n = eng::to_int(eng::str::to_real(head.substr(from, comma - from)));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (brace != std::string::npos) d.text = summary.substr(brace + 1);
    d.price = eng::to_int(eng::round_nearest(item_option_price(stats, level, main)));
    return d;
}

}  // namespace

void x_inventory_add(int item_id, std::string_view stats, int level) {
    if (item_id < kFirstEquipmentId) return;
    auto& db = database();
    const auto d = derive(item_id, stats, level);
    const auto n = static_cast<std::size_t>(db.invencount);
    // The arrays are kept exactly invencount long.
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
    db.inven_refine_value.push_back(d.refine);
    db.inven_grade_type.push_back(d.grade);
    db.inven_option_count.push_back(d.option_count);
    db.inven_stats_string.push_back(d.text);
    db.inven_costvalue.push_back(d.price);
    ++db.invencount;
}

int x_shop_add(int item_id, std::string_view stats, int level, int category, int costtype,
               int costvalue) {
    auto& db = database();
    const int item_row = db.item_row(item_id);
    if (item_row < 0) return 0;
    Derived d;
    if (item_id >= kFirstEquipmentId) {
        d = derive(item_id, stats, level);  // the given cost is not used
    } else {
        d.text = db.item_stats[static_cast<std::size_t>(item_row)];
        d.price = costvalue;
    }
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
    db.shop_costvalue.push_back(d.price);
    db.shop_grade_type.push_back(d.grade);
    db.shop_stats_string.push_back(d.text);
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
