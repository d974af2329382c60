#include "game/stage_ui/control_pad.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

// The keys themselves come with the stage controls.
int re_control_pad(int /*on*/) {
    return eng::rt().world.get(g2().sys_interface_id) != nullptr ? 1 : 0;
}

}  // namespace vm
