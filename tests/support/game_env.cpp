/*
 * Registers the whole game on a short-lived runtime and keeps a copy of the hooks.
 */
#include "tests/support/game_env.h"

#include "engine/runtime/runtime.h"
#include "game/startup/game.h"

namespace vm::test {

namespace {
CoreHooks& saved_hooks() {
    static CoreHooks hooks;
    return hooks;
}
}  // namespace

void register_game() {
    // The static's initializer runs once per process, even when first calls overlap.
    static const bool done = [] {
        eng::Runtime run;
        game_register(run);
        saved_hooks() = core_hooks();
        return true;
    }();
    (void)done;
}

const CoreHooks& registered_core_hooks() {
    return saved_hooks();
}

}  // namespace vm::test
