#pragma once

#include "game/data/entity_ai.h"
#include "game/data/entity_drop.h"
#include "game/data/entity_flags.h"
#include "game/data/entity_physics.h"
#include "game/data/entity_sound.h"
#include "game/data/entity_status.h"
#include "game/data/entity_tuning.h"

namespace vm::test {

// The table fills in the order actor creation runs them, without the motion
// tables and skills, which these tables do not read.
inline EntityTables build_entity(int type, const EntityInputs& in) {
    EntityTables e;
    re_entity_physics_init(e, type);
    re_entity_type_init(e, type);
    re_entity_sound_init(e, type);
    re_entity_ai_init(e, type);
    re_entity_status_etc_init(e, type, in);
    re_entity_status_0_init(e, type, in);
    re_entity_status_1_init(e, type, in);
    re_entity_status_2_init(e, type);
    re_entity_status_3_init(e, type, in);
    re_entity_element_init(e, type);
    re_entity_grow_status_init(e, type, in);
    re_entity_status_item_init(e, type);
    re_entity_drop_init(e, type);
    re_entity_status_bonus_init(e);
    e.e_status_1[1] = e.e_status_1[0];
    e.e_status_1[3] = e.e_status_1[2];
    return e;
}

// A player past the low-level softening in a stage of the given level.
inline EntityInputs stage_inputs(Real stage_lv, Real char_level = 40) {
    EntityInputs in;
    in.char_level = char_level;
    in.stage_lv = stage_lv;
    // A weapon of the stage's level keeps monster defence unscaled.
    in.weapon_equipped = true;
    in.weapon_level = stage_lv;
    return in;
}

}  // namespace vm::test
