#pragma once

namespace vm {

// The engine's particle systems, as the frame clock drives them.
void part_system_update_engine(int system);
void part_system_automatic_update_engine(int system, bool on);

// Operations of the subsystems above the core that the core itself runs
// (switching the character copies its equipment into the live slots). Their
// owners install them at start-up; an empty hook is skipped, so the core runs
// on its own in tests.
struct CoreHooks final {
    void (*x_table_to_equip)() = nullptr;
    // The particle systems the frame clock steps by hand in game ticks: one
    // update step of a system, and its automatic per-frame update on or off.
    // They drive the engine's systems; tests swap them to watch the order.
    void (*part_system_update)(int system) = part_system_update_engine;
    void (*part_system_automatic_update)(int system, bool on) = part_system_automatic_update_engine;
};

CoreHooks& core_hooks();

}  // namespace vm
