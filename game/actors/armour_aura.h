#pragma once

#include "engine/world/instance.h"

namespace vm {

// The aura of an actor's armour grade; user event 1 is its game tick.
class eff_armor_grade final : public eng::Instance {};

void eff_armor_grade_define_type();

}  // namespace vm
