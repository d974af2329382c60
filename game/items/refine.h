#pragma once

#include <cstdint>

namespace vm {

inline constexpr int kRefineTop = 9;

// Success and failure percent of a try from a refine level; {0, 0} at the top.
struct RefineChance final {
    int success = 0;
    int failure = 0;
};
RefineChance refine_chance(int refine_level);

// One try on an inventory slot: 1 success (the refine level rises by one and
// the row's derived fields follow), -1 failure (nothing changes), 0 at refine
// level 9 or more or for a slot outside the inventory. With sure 1 every try
// succeeds.
int re_pc_item_refine(int slot, int sure);

// The costs of one try at refine level r (before the try) for an item of a
// level and a grade size (0 common and magic, 1 rare, 2 unique, 3 epic),
// computed exactly: the factors are multiples of 0.05, so each cost is a
// fraction of whole numbers and is rounded as a fraction, never as a double.
std::int64_t re_get_refine_rune_cost(int item_level, int refine_level, int grade_size);
std::int64_t re_pc_get_refine_price(int item_level, int refine_level, int grade_size);
std::int64_t re_pc_get_refine_cprice(int item_level, int refine_level, int grade_size);

}  // namespace vm
