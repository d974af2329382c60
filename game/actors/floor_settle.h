#pragma once

#include <string_view>

#include "engine/world/instance.h"

namespace vm {

// Puts an instance down where it stands: from a place free of solids straight
// down until it touches one, from inside solids straight up out of them. The
// fall looks no further than the room is high: with no floor under it the
// instance stays where it was and a log line names `who`. Answers whether it
// ended touching a floor or out of the solids.
bool settle_on_floor(eng::Instance& inst, std::string_view who);

}  // namespace vm
