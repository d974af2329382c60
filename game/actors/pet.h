#pragma once

#include "engine/core/types.h"

namespace vm {

// Removes every pet whose pet id is the given one: an actor's id for the
// wisps it cast, 0 for the player's equipped pet.
void re_pet_delete(eng::InstId pet_id);

// Gives the owner the companion of that pet item; answers the pet, or 0 when
// the owner does not exist (and so far always, until pets are written).
eng::InstId re_pet_create(eng::InstId owner, eng::InstId pet_id, int pet_type);

}  // namespace vm
