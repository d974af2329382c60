#pragma once

#include "game/core/global2.h"

namespace vm {

// The record that carries the skill fields (db_skill, p_learn_skill,
// p_e_skill, skill_table, shop_skill and their constants).
inline global2& skill_fields() {
    return g2();
}

}  // namespace vm
