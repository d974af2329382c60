#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage's effect housekeeping, one per stage room (global2.sys_effect_id).
// Its pre-warm and its room-end emptying of the shared systems come with the
// particle layer.
class sys_effect final : public eng::Instance {};

}  // namespace vm
