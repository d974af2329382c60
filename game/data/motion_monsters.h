#pragma once

#include "game/data/motion_table.h"

namespace vm {

// The act of a monster type 1000-1037 (1-4), 0 for every other type.
int monster_act(int entity_type);
// Whether the type gets the champion ability and summon rows 50-54: every
// monster 1000-1037 but the crate 1001.
bool has_ability_rows(int entity_type);

// Each builder writes the mask and rows of the types it knows into the actor
// and leaves it untouched for any other id.
void re_entity_act1_sprite_init(int entity_type, ActorSprites& self);
void re_entity_act2_sprite_init(int entity_type, ActorSprites& self);
void re_entity_act3_sprite_init(int entity_type, ActorSprites& self);
void re_entity_act4_sprite_init(int entity_type, ActorSprites& self);
// The treasure box 100, the defence npcs 1050-1052 and the double 1040
// (character 0's rows, mask and layer requests). The crate 1001 keeps the
// defaults it was given.
void re_entity_etc_sprite_init(int entity_type, ActorSprites& self);

}  // namespace vm
