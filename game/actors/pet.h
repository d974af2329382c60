#pragma once

#include "engine/core/types.h"

namespace vm {

// Removes every pet whose pet id is the given one: an actor's id for the
// wisps it cast, 0 for the player's equipped pet.
void re_pet_delete(eng::InstId pet_id);

}  // namespace vm
