#pragma once

#include <array>

#include "engine/core/types.h"

namespace vm {

inline constexpr int kBuffRows = 25;
inline constexpr int kBuffColumns = 5;

// Buff rows the actor names itself.
inline constexpr int kBuffAttackUp = 0;   // [1] its level, a tenth each
inline constexpr int kBuffDefenceUp = 1;  // [1] its level, a tenth each
// [1] level: -1 full, 1 half (from the front only); [2] the damage factor.
inline constexpr int kBuffSuperArmor = 3;
inline constexpr int kBuffRefineMana = 6;    // cooldown of passive 54; [1] its level
inline constexpr int kBuffManaBurst = 7;     // level of passive 55 only
inline constexpr int kBuffPreservation = 8;  // cooldown of passive 56; [1] its level
inline constexpr int kBuffFrozen = 11;
inline constexpr int kBuffCursed = 14;
inline constexpr int kBuffFever = 16;
inline constexpr int kBuffEndure = 17;  // cooldown of passive 53; [1] its level
inline constexpr int kBuffWeaponEnchant = 22;

// Buff rows [id][0 ticks or charges, 1 level, 2-4 values]; -1 is off.
using BuffTable = std::array<std::array<eng::Real, kBuffColumns>, kBuffRows>;

// Every cell of every row -1: no buff runs.
void re_entity_buff_init(BuffTable& e_buff);

inline BuffTable buffs_off() {
    BuffTable b;
    re_entity_buff_init(b);
    return b;
}

// Starts buff row `id` on the actor: an off row takes the five values; a
// running one only with overwrite 1 and at least one tick left. The row's
// start effect runs either way (freeze: the move stands at speed 0; fever:
// a fresh overlay on the actor).
// Answers 0, changing nothing, for an id outside 0-24, an instance that is
// no actor, and super armour on a type that always has it; else 1.
int re_entity_buff(eng::InstId actor, int id, int overwrite, eng::Real time, eng::Real level,
                   eng::Real effect_1, eng::Real effect_2, eng::Real effect_3);

}  // namespace vm
