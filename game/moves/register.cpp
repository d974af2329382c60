/*
 * Defines the move timelines in the run that the passed registry answers.
 */
#include "game/moves/register.h"

#include "engine/runtime/runtime.h"
#include "game/core/registry.h"
#include "game/moves/timeline_registry.h"

namespace vm {

void moves_register(GameRegistry& reg) {
    register_move_timelines(reg.run().timelines);
}

}  // namespace vm
