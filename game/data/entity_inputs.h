#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"

namespace vm {

using eng::Real;

// What the type inits read from outside the actor: the current character's
// block, the stage and the equipped weapon. Gathered once per (re)build so
// every init of one actor sees the same world, and so tests can set any.
struct EntityInputs {
    int current_char = 0;              // value slot 5
    Real char_level = 1;               // block +1
    Real char_next_exp = 0;            // experience to the next level at char_level
    Real char_exp = 0;                 // block +3
    std::array<Real, 4> stat_spent{};  // block +5..+8: STR, VIT, DEX, INT
    Real atk_upgrade = 0;              // block +10, special stat level
    Real def_upgrade = 0;              // block +11
    Real atk_upgrade_bonus = 0;        // special stat value of atk_upgrade (base 10)
    Real def_upgrade_bonus = 0;        // special stat value of def_upgrade (base 10)
    Real stage_lv = 0;
    int stage_difficulty = 0;
    bool weapon_equipped = false;
    Real weapon_level = 0;   // item level of the equipped weapon
    Real weapon_refine = 0;  // its refine level
    std::array<std::string, 3> char_names{};
    std::array<std::string, 37> monster_names{};
};

// The inputs as the run stands: the current character's block of the value
// store, the stage fields of global2 and the names of the text table.
EntityInputs entity_inputs_current();

}  // namespace vm
