#pragma once

#include "game/core/hooks.h"
#include "game/data/item_reads.h"

namespace vm::test {

// Registers the whole game once (the process-wide part: object types,
// fields, ticks, save chunks, hooks) on a throwaway run. Idempotent.
void register_game();

// The hooks as the registration installed them, for tests that swap some
// and must put them back.
const CoreHooks& registered_core_hooks();

}  // namespace vm::test
