#pragma once

#include "game/data/entity_tables.h"

namespace vm {

// Gravity, fall cap, friction, slope angle, acceleration, walk speed and jump
// by type; the working copy starts equal to the base.
void re_entity_physics_init(EntityTables& e, int type);

}  // namespace vm
