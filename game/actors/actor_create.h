#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/data/entity_record.h"

namespace vm {

class sys_entity;

// The only way an actor comes to exist: the defaults, the type's tables, for
// the player its equipment, skills and passives, the derived stats, the idle
// motion, and at once one logic tick, which e_stiff 0 makes a hit-stop tick.
// Answers the new actor's id.
eng::InstId re_entity_create(eng::Real x, eng::Real y, int type, int team, int is_player,
                             eng::Real depth);

// Fills every per-type table and the skill lists of the record in their
// fixed order (a later table reads what an earlier one wrote), HP and SP
// full. The weapon layers the type asks for are made at the holder's place;
// the holder also takes the tables' solid flag and colour.
void re_entity_init(eng::Instance& holder, EntityRecord& self, int type);
void re_entity_init(sys_entity& self, int type);

// Rebuilds an existing actor after its tuning factors were changed: new
// weapon layers, the level override when it is 1 or more, the AI settings
// last, HP and SP full. The tuning factors, the learned skills and the
// derived stats stay as they were; the slots go back to the type's.
void re_entity_reload(sys_entity& self, int type, int level_override);

// The idle sprite, the mask, the shadow width, permanent super armor and a
// fixed facing.
void re_entity_confirm(sys_entity& self);

// The level rescale of the status rows. The rows already grow with the level
// they are built at, so it changes nothing.
void re_entity_mob_calc(EntityRecord& self, eng::Real level);

}  // namespace vm
