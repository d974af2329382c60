#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage camera; user event 1 is its HUD tick: shake, zoom, follow.
class sys_camera final : public eng::Instance {};

}  // namespace vm
