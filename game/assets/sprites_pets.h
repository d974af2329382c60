#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The art of the pets, each looked up by name when a pet takes its look: the
// ten pet items' bodies (e_sur_00_spr .. e_sur_09_spr, 4 frames) and the
// wisp's (e_sur_10_spr), the overlays of items 30003 to 30009 (_a and _b, 4
// frames), the own glows of items 30000 to 30002 and the glow the wisps and
// the other items share. All are centred on their point.
inline constexpr int kPetArtFirst = 4000;

// Defines the placeholders; a name already in the catalogue (the real art,
// registered first) is left as it is.
void register_pet_sprites(eng::Assets& into);

}  // namespace vm
