#pragma once

#include "game/assets/sprites_actors.h"
#include "game/data/motion_table.h"

namespace vm {

inline constexpr int kTypeCrate = 1001;

// Builds the motion table, weapon layers, mask and layer object requests of
// an entity type from scratch, so a rebuild of the same type yields the same
// result. Creating the layer objects the requests ask for is the actor's.
void re_entity_sprite_init(int entity_type, ActorSprites& self, const SpriteLookup& art);

}  // namespace vm
