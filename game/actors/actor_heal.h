#pragma once

#include <string_view>

#include "engine/core/types.h"

namespace vm {

// Kind "hp", "sp" or "fury": the value grows by the amount, capped at its
// maximum; with show 1 the amount (not what was gained) floats over the
// actor. Nothing when the target is not an actor or the kind is another text.
void re_entity_heal(eng::InstId target, std::string_view kind, eng::Real amount, int show);

}  // namespace vm
