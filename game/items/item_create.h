#pragma once

#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The coins of one gold pile, largest first: as many of 100, 50, 25 and 10 as
// fit, in that order, then the rest (0-9) in coins of 2 and, when odd, one of
// 1. They always add up to the pile; a pile of 0 or less has none.
std::vector<int> coin_split(int amount);

// Makes pick-ups at the caller's position and launches them, by kind:
// "gold" the coins of a pile of `value` gold; "item" an equipment pick-up
// (value ignored); "consume" the consumable of item id `value`; "orb" a
// health or mana orb at even odds, "horb", "morb" and "eorb" a health, mana
// or experience orb, of strength (experience) `value`; "buff" a buff pick-up
// of effect `value` (0 attack up, 1 defence up). Any other kind makes nothing.
void re_item_create(const eng::Instance& self, std::string_view kind, eng::Real value);

}  // namespace vm
