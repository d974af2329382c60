#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "game/data/item_reads.h"

namespace vm {

inline constexpr int kEquipBonusSlots = 3;  // 0 weapon, 1 armour, 2 pet
inline constexpr std::size_t kWeaponSlot = 0;
inline constexpr int kEquipBonusColumns = 49;

// Bonus columns the hits read: the element of an item (its strikes' on the
// weapon) and the extra damage the weapon deals in it.
inline constexpr int kBonusElement = 12;
inline constexpr int kBonusElementDamage = 14;

// Bonus columns the actor reads at creation and when it casts.
inline constexpr int kBonusSpCostCut = 19;      // a fraction, summed over the slots
inline constexpr int kBonusTraitSkill = 43;     // a skill whose level the item raises
inline constexpr int kBonusTraitLevels = 44;    // by this many levels
inline constexpr int kBonusEngravedSkill = 45;  // a skill the item grants

using EquipBonusGrid = std::array<std::array<double, kEquipBonusColumns>, kEquipBonusSlots>;

// The equipment bonus table, as carried by every actor, the carry-over
// object and the skill window.
struct EquipBonusTable {
    EquipBonusGrid e_status_item{};
    // The values as last computed; temporary changes are undone from here.
    EquipBonusGrid e_status_item_orig{};
    // Item level per slot; 0 for an empty slot of the player.
    std::array<double, kEquipBonusSlots> e_status_lv{};
};

// A bonus column added over the three slots.
double equip_bonus_sum(const EquipBonusGrid& grid, int column);

// The option table (mode 0 of the option extraction) of a string at an item
// level, the slot's main option ("3", "4" or "44") scaled by refine level and
// grade.
using OptionExtract =
    std::function<OptionTable(const std::string& stats, int level, const std::string& main)>;

// Fills the table from the three slots (empty where nothing is equipped) for
// a character: clears it, copies each item's options into their columns, adds
// character 2's pet power and copies the result into the _orig grid.
void equip_bonus_fill(EquipBonusTable& table,
                      const std::array<std::optional<EquippedItem>, kEquipBonusSlots>& slots,
                      int character, int element_power_level, const OptionExtract& extract);

// Fills the record's table from the current character's equipped items
// (the item record's equipment slots and inventory rows) and its element power
// upgrade. An equipment slot naming no inventory row counts as empty.
void re_pc_item_calc(EquipBonusTable& record);

}  // namespace vm
