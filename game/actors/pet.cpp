#include "game/actors/pet.h"

namespace vm {

// No pet exists until pets are written.
void re_pet_delete(eng::InstId /*pet_id*/) {}

eng::InstId re_pet_create(eng::InstId /*owner*/, eng::InstId /*pet_id*/, int /*pet_type*/) {
    return 0;
}

}  // namespace vm
