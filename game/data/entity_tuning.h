#pragma once

#include "game/data/entity_inputs.h"
#include "game/data/entity_tables.h"

namespace vm {

// Columns of e_status_etc rows 0 (multipliers) and 1 (spreads).
inline constexpr int kEtcLevel = 0;
inline constexpr int kEtcHp = 1;
inline constexpr int kEtcAtk = 2;
inline constexpr int kEtcDef = 3;
inline constexpr int kEtcAspd = 4;
inline constexpr int kEtcMspd = 5;
inline constexpr int kEtcCri = 6;
inline constexpr int kEtcHrec = 7;
// Columns of row 2 (drop factors).
inline constexpr int kDropFactorExp = 0;
inline constexpr int kDropFactorGold = 1;
inline constexpr int kDropFactorItem = 2;
inline constexpr int kDropFactorOrb = 3;
inline constexpr int kDropFactorBuff = 4;
inline constexpr int kDropFactorFury = 5;
inline constexpr int kDropFactorBoxConsumable = 6;
inline constexpr int kDropFactorBoxRune = 7;

// Tuning factors by type group, then for monster-side types the weapon-level
// defence penalty and the low-level softening, which edits the AI timing that
// re_entity_ai_init wrote (so it must run after it).
void re_entity_status_etc_init(EntityTables& e, int type, const EntityInputs& in);

// The defence multiplier factor of the weapon-level penalty (1 when none).
Real entity_weapon_penalty(const EntityInputs& in);

}  // namespace vm
