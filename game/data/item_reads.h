#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace vm {

// What the game data tables and the actors read of the item record and of
// the item rules. The items sit above both, so they install these when they
// register; until then each reads as nothing equipped, an empty table or 0.

// Mode 0 of the option extraction: row = option id 0..48, cells [0] the value
// at the item's level, [1] and [2] the further fields as written (element,
// skill id, pet type, pet element); 0 wherever the string gives nothing.
inline constexpr int kOptionTableRows = 49;
using OptionTable = std::array<std::array<eng::Real, 3>, kOptionTableRows>;

// One equipped item as the tables need it.
struct EquippedItem {
    std::string stats;  // option string
    int level = 1;      // item level
    int item_id = 0;
};

struct ItemReads final {
    // The current character's equipment slot 0-2 as it stands: the
    // inventory row it names, -1 none (a row the inventory lacks included).
    int (*equip_index)(int slot) = [](int) { return -1; };
    // The current character's item in equipment slot 0-2; nullopt when the
    // slot is empty or names no inventory row.
    std::optional<EquippedItem> (*equipped)(int slot) = [](int) {
        return std::optional<EquippedItem>{};
    };
    // The art id of an item (-1 for an item without one); an id the item
    // table lacks reads its row 0.
    int (*item_art)(int item_id) = [](int) { return -1; };
    // The option table of a string at an item level, with the main option.
    OptionTable (*option_table)(std::string_view stats, eng::Real level,
                                std::string_view main_option) =
        [](std::string_view, eng::Real, std::string_view) { return OptionTable{}; };
    // The main option of equipment slot 0-2 ("3", "4", "44").
    std::string_view (*slot_main_option)(int slot) = [](int) { return std::string_view{}; };
    // The refine level an option string holds.
    eng::Real (*refine_level)(std::string_view stats) = [](std::string_view) {
        return eng::Real{0};
    };
    // re_pc_get_spstat_value and re_get_next_exp.
    int (*spstat_value)(int level, int base) = [](int, int) { return 0; };
    int (*next_exp)(int level) = [](int) { return 0; };
};

ItemReads& item_reads();

}  // namespace vm
