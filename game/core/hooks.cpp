/*
 * Routes the hand-stepping of particle systems through replaceable function pointers, whose
 * defaults forward to the engine only while a run exists and still holds the system.
 */
#include "game/core/hooks.h"

#include "engine/runtime/runtime.h"

namespace vm {

void part_system_update_engine(int system) {
    if (eng::has_rt() && eng::rt().particles.system_exists(system))
        eng::rt().particles.system_update(system);
}

void part_system_automatic_update_engine(int system, bool on) {
    if (eng::has_rt() && eng::rt().particles.system_exists(system))
        eng::rt().particles.system_automatic_update(system, on);
}

void part_system_step(int system) {
    if (system >= 0 && core_hooks().part_system_update != nullptr)
        core_hooks().part_system_update(system);
}

void part_system_automatic(int system, bool on) {
    if (system >= 0 && core_hooks().part_system_automatic_update != nullptr)
        core_hooks().part_system_automatic_update(system, on);
}

CoreHooks& core_hooks() {
    // Built on the first call, so hooks can be installed at any point of the registration.
    static CoreHooks hooks;
    return hooks;
}

}  // namespace vm
