#include "game/actors/hit_extras.h"

#include "game/actors/hit.h"

namespace vm {

// The equipment and skill extras come with the options and passives that
// give them; until then a hit has none. The pets' two are in pet_hit.cpp.
void hit_status_procs(Hit& /*hit*/) {}
void hit_element_strike(Hit& /*hit*/) {}
void hit_thorns(Hit& /*hit*/) {}
void hit_epic_effects(Hit& /*hit*/) {}
void hit_skill_effects(Hit& /*hit*/) {}

}  // namespace vm
