#pragma once

#include "engine/assets/assets.h"

namespace vm {

// Defines placeholders for the effect art that particle types draw by
// number (220-262).
void register_particle_sprites(eng::Assets& into);

}  // namespace vm
