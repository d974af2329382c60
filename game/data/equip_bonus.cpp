#include "game/data/equip_bonus.h"

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/item_reads.h"

namespace vm {

namespace {

// Which option field feeds each bonus column; column 0 receives nothing.
struct ColumnSource {
    int option, field;
};
constexpr ColumnSource kNoSource = {-1, 0};

constexpr std::array<ColumnSource, kEquipBonusColumns> kColumnSources = {{
    kNoSource, {3, 0},  {4, 0},  {5, 0},  {6, 0},            // 1-4 attack, defence, HP, SP
    {7, 0},    {8, 0},  {9, 0},  {10, 0},                    // 5-8 STR, VIT, DEX, INT
    {11, 0},   {12, 0}, {13, 0},                             // 9-11 speeds, critical
    {14, 1},   {15, 1}, {14, 0}, {15, 0},                    // 12-15 elements and damage
    {44, 1},   {44, 0}, {44, 2},                             // 16-18 pet type, power, element
    {16, 0},   {19, 0}, {20, 0}, {21, 0},                    // 19-22 SP cut, gold, exp, magnet
    {30, 0},   {31, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0},  // 23-28 status on hit
    {36, 0},   {37, 0}, {38, 0}, {39, 0}, {40, 0}, {41, 0},  // 29-34 status when hit
    {22, 0},   {23, 0}, {24, 0}, {25, 0},                    // 35-38 epic, first group
    {26, 0},   {27, 0}, {28, 0}, {29, 0},                    // 39-42 epic, second group
    {42, 1},   {42, 0}, {43, 1},                             // 43-45 trait and engraved skill
    {17, 0},   {18, 0}, {45, 0},                             // 46-48 orbs, hit recovery
}};

constexpr int kPetSlot = 2;
constexpr int kPetPowerColumn = 17;

}  // namespace

double equip_bonus_sum(const EquipBonusGrid& grid, int column) {
    if (column < 0 || column >= kEquipBonusColumns) return 0.0;
    double sum = 0.0;
    for (const auto& slot : grid) sum += slot[static_cast<std::size_t>(column)];
    return sum;
}

void equip_bonus_fill(EquipBonusTable& table,
                      const std::array<std::optional<EquippedItem>, kEquipBonusSlots>& slots,
                      int character, int element_power_level, const OptionExtract& extract) {
    for (auto& slot : table.e_status_item) slot.fill(0.0);
    table.e_status_lv.fill(0.0);

    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (!slots[s] || !extract) continue;
        const OptionTable options =
            extract(slots[s]->stats, slots[s]->level,
                    std::string{item_reads().slot_main_option(static_cast<int>(s))});
        table.e_status_lv[s] = slots[s]->level;
        for (std::size_t c = 0; c < kColumnSources.size(); ++c) {
            const ColumnSource src = kColumnSources[c];
            if (src.option < 0) continue;
            table.e_status_item[s][c] =
                options[static_cast<std::size_t>(src.option)][static_cast<std::size_t>(src.field)];
        }
    }

    // Character 2's wisps draw their strength from the pet slot, with or
    // without a pet.
    if (character == 2)
        table.e_status_item[kPetSlot][kPetPowerColumn] +=
            10 + item_reads().spstat_value(element_power_level, 5);

    table.e_status_item_orig = table.e_status_item;
}

void re_pc_item_calc(EquipBonusTable& record) {
    const ItemReads& items = item_reads();
    std::array<std::optional<EquippedItem>, kEquipBonusSlots> slots;
    if (items.equipped != nullptr)
        for (std::size_t s = 0; s < slots.size(); ++s)
            slots[s] = items.equipped(static_cast<int>(s));
    const int element_power = sv_get(g2().sv_char_offset + cb_special + 2);
    equip_bonus_fill(record, slots, sv_get(sv_char), element_power,
                     [&items](const std::string& stats, int level, const std::string& main) {
                         return items.option_table(stats, level, main);
                     });
}

}  // namespace vm
