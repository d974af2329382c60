#include "game/actors/hit_extras.h"

#include "game/actors/hit.h"

namespace vm {

// The equipment, skill and pet extras come with the options, passives and
// pets that give them; until then a hit has none.
void hit_status_procs(Hit& /*hit*/) {}
void hit_element_strike(Hit& /*hit*/) {}
void hit_thorns(Hit& /*hit*/) {}
void hit_epic_effects(Hit& /*hit*/) {}
void hit_skill_effects(Hit& /*hit*/) {}
void hit_weapon_enchant(Hit& /*hit*/) {}
void hit_pet_actions(Hit& /*hit*/) {}

}  // namespace vm
