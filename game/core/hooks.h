#pragma once

namespace vm {

// Operations of the subsystems above the core that the core itself runs
// (switching the character copies its equipment into the live slots). Their
// owners install them at start-up; an empty hook is skipped, so the core runs
// on its own in tests.
struct CoreHooks final {
    void (*x_table_to_equip)() = nullptr;
};

CoreHooks& core_hooks();

}  // namespace vm
