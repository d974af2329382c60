#include "game/actors/pet.h"

namespace vm {

// No pet exists until pets are written.
void re_pet_delete(eng::InstId /*pet_id*/) {}

}  // namespace vm
