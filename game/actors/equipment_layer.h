#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the equipment layers drawn over an actor; user event 1 is
// their game tick.
class layer_parent_obj : public eng::Instance {};

void layer_parent_obj_define_type();

}  // namespace vm
