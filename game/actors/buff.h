#pragma once

#include <array>

#include "engine/core/types.h"

namespace vm {

class sys_entity;

inline constexpr int kBuffRows = 25;
inline constexpr int kBuffColumns = 5;

// Buff rows the actor names itself.
inline constexpr int kBuffAttackUp = 0;   // [1] its level, a tenth each
inline constexpr int kBuffDefenceUp = 1;  // [1] its level, a tenth each
// [1] level: -1 full, 1 half (from the front only); [2] the damage factor;
// [4] 1: it never counts down.
inline constexpr int kBuffSuperArmor = 3;
// Charges; [2] the weapon's element, [3] its element damage.
inline constexpr int kBuffLightBringer = 5;
inline constexpr int kBuffRefineMana = 6;    // cooldown of passive 54; [1] its level
inline constexpr int kBuffManaBurst = 7;     // level of passive 55 only
inline constexpr int kBuffPreservation = 8;  // cooldown of passive 56; [1] its level
// Cycles 60 to 1 for ever; [1] the champion variant 0-4, [2] variant 2's element.
inline constexpr int kBuffChampion = 9;
// The elemental statuses, row 9 + element; [2] the proc's power.
inline constexpr int kBuffBurn = 10;
inline constexpr int kBuffFrozen = 11;
inline constexpr int kBuffShock = 12;
inline constexpr int kBuffPoison = 13;
inline constexpr int kBuffCursed = 14;
inline constexpr int kBuffStunned = 15;
inline constexpr int kBuffFever = 16;
inline constexpr int kBuffEndure = 17;  // cooldown of passive 53; [1] its level
// [1] the pulse damage base.
inline constexpr int kBuffSkillCurse = 18;
inline constexpr int kBuffProcCooldown = 19;
inline constexpr int kBuffBurnImmunity = 21;
inline constexpr int kBuffWeaponEnchant = 22;  // [1] its element 1-6
inline constexpr int kBuffWisp = 23;           // [1] its element 1-6
inline constexpr int kBuffThorns = 24;         // [2] the thorns factor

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
// start effect runs either way, on the row as it then stands: sounds for the
// boosts, a red afterimage for armour given a time, light bringer's weapon
// element, the champion variant (champion.h), the freeze (the move at speed
// 0), the stun (the hurt motion again), a fresh fever overlay and a new wisp.
// Answers 0, changing nothing, for an id outside 0-24, an instance that is
// no actor, and super armour on a type that always has it; else 1.
int re_entity_buff(eng::InstId actor, int id, int overwrite, eng::Real time, eng::Real level,
                   eng::Real effect_1, eng::Real effect_2, eng::Real effect_3);

// Light bringer's element and element damage (row 5's values 2 and 3) on the
// actor's weapon, its layers lit; for the player's actor, whose bonus table
// the light replaces while the charges last.
void light_bringer_arm(sys_entity& e);

}  // namespace vm
