#pragma once

#include "engine/assets/assets.h"

namespace vm {

// Defines a 64 x 64 placeholder, centred, for every icon number the item
// table names that the catalogue does not have yet ("s_item_icon_" and the
// number).
void register_item_icon_sprites(eng::Assets& into);

}  // namespace vm
