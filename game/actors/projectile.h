#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the attack objects driven by the game tick (user event 1).
class sys_projectile_parent_obj : public eng::Instance {};

}  // namespace vm
