#pragma once

#include <string_view>

namespace vm {

// The engine's particle systems, as the frame clock drives them.
void part_system_update_engine(int system);
void part_system_automatic_update_engine(int system, bool on);

// Operations of the subsystems above the core that the core itself runs.
// Their owners install them when they register; an empty hook is skipped.
struct CoreHooks final {
    // Switching the character copies its equipment into the live slots (items).
    void (*x_table_to_equip)() = nullptr;
    // The new-game reset ends by making a fresh item record (items).
    void (*x_database_init)() = nullptr;
    // The loading room poses the current character with its weapon (data).
    void (*re_pc_get_weapon_spr)(std::string_view code) = nullptr;
    // Run when a killcam or slowcam ends, after the game speed is back (effects).
    void (*re_effect_resume)() = nullptr;
    // The end of a fade to black takes down the pause overlay's widget tree,
    // when there is one (front end).
    void (*pause_overlay_remove)() = nullptr;
    // The particle systems the frame clock steps by hand in game ticks: one
    // update step of a system, and its automatic per-frame update on or off.
    // They drive the engine's systems; tests swap them to watch the order.
    void (*part_system_update)(int system) = part_system_update_engine;
    void (*part_system_automatic_update)(int system, bool on) = part_system_automatic_update_engine;
};

CoreHooks& core_hooks();

// A hand-stepped particle system through the hooks: one update step, and its
// automatic update on or off. A system below 0 (not made) is skipped.
void part_system_step(int system);
void part_system_automatic(int system, bool on);

}  // namespace vm
