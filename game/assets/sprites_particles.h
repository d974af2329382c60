#pragma once

#include "engine/assets/assets.h"

namespace vm {

// Defines placeholders for the effect art that particle types draw by
// number (220-262). A number or name already in the catalogue (the real art,
// registered first) is left as it is.
void register_particle_sprites(eng::Assets& into);

}  // namespace vm
