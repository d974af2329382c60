#pragma once

#include "game/data/entity_tables.h"

namespace vm {

// Cells of e_drop row 0.
inline constexpr int kDropExp = 1;
inline constexpr int kDropGold = 2;
inline constexpr int kDropItem = 3;
inline constexpr int kDropOrb = 4;
inline constexpr int kDropBuff = 5;
inline constexpr int kDropConsumable = 6;
inline constexpr int kDropRune = 7;

// Death payout by type from the level and the drop factors; -1 is no drop.
void re_entity_drop_init(EntityTables& e, int type);

// One percent chance roll of the payout: a whole draw 0..100 that must not
// exceed the chance, so 100 always succeeds and -1 never does.
bool entity_drop_chance(Real chance);

}  // namespace vm
