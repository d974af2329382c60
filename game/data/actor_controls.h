#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/core/skill_record.h"

namespace vm {

// The virtual controller of an actor: which directions and buttons are held,
// were pressed or released. The stage interface writes it for the actor it
// controls, the AI for every other actor. Held flags mirror the input, edge
// flags last one HUD tick, and the attack, jump and six slot presses stay
// latched until something consumes them. Every flag is 0 or 1.
struct VirtualController {
    int key_input_up = 0;
    int key_input_down = 0;
    int key_input_left = 0;
    int key_input_right = 0;
    int key_input_left_pressed = 0;
    int key_input_right_pressed = 0;

    int key_input_attack = 0;
    int key_input_attack_pressed = 0;
    int key_input_attack_released = 0;
    int key_input_attack_auto = 0;
    int key_input_jump = 0;
    int key_input_jump_pressed = 0;
    int key_input_jump_released = 0;
    int key_input_sp_pressed = 0;
    int key_input_fever_pressed = 0;
    int key_input_skill_change_pressed = 0;

    int key_input_skill_use_1 = 0;
    int key_input_skill_use_2 = 0;
    int key_input_skill_use_3 = 0;
    int key_input_skill_use_4 = 0;
    int key_input_skill_use_5 = 0;
    int key_input_skill_use_6 = 0;
    int key_input_skill_use_1_pressed = 0;
    int key_input_skill_use_2_pressed = 0;
    int key_input_skill_use_3_pressed = 0;
    int key_input_skill_use_4_pressed = 0;
    int key_input_skill_use_5_pressed = 0;
    int key_input_skill_use_6_pressed = 0;
    int key_input_skill_use_1_released = 0;
    int key_input_skill_use_2_released = 0;
    int key_input_skill_use_3_released = 0;
    int key_input_skill_use_4_released = 0;
    int key_input_skill_use_5_released = 0;
    int key_input_skill_use_6_released = 0;

    int key_input_item_use_1_pressed = 0;
    int key_input_item_use_2_pressed = 0;
    int key_input_item_use_1_released = 0;
    int key_input_item_use_2_released = 0;

    friend bool operator==(const VirtualController&, const VirtualController&) = default;
};

using ControllerFlag = int VirtualController::*;

// The slot flags by slot index 0-5 (slot keys 1-6).
inline constexpr std::array<ControllerFlag, kSkillSlotCount> kSkillUseHeld = {
    &VirtualController::key_input_skill_use_1, &VirtualController::key_input_skill_use_2,
    &VirtualController::key_input_skill_use_3, &VirtualController::key_input_skill_use_4,
    &VirtualController::key_input_skill_use_5, &VirtualController::key_input_skill_use_6,
};
inline constexpr std::array<ControllerFlag, kSkillSlotCount> kSkillUsePressed = {
    &VirtualController::key_input_skill_use_1_pressed,
    &VirtualController::key_input_skill_use_2_pressed,
    &VirtualController::key_input_skill_use_3_pressed,
    &VirtualController::key_input_skill_use_4_pressed,
    &VirtualController::key_input_skill_use_5_pressed,
    &VirtualController::key_input_skill_use_6_pressed,
};
inline constexpr std::array<ControllerFlag, kSkillSlotCount> kSkillUseReleased = {
    &VirtualController::key_input_skill_use_1_released,
    &VirtualController::key_input_skill_use_2_released,
    &VirtualController::key_input_skill_use_3_released,
    &VirtualController::key_input_skill_use_4_released,
    &VirtualController::key_input_skill_use_5_released,
    &VirtualController::key_input_skill_use_6_released,
};

// Every flag 0.
inline void re_control_key_input_init(VirtualController& self) {
    self = VirtualController{};
}

// What the stage controls drive and read of the actor they control besides
// its record: the virtual controller, the team, the skill page, the potion
// notice and the cooldowns. Every actor carries it; the stage interface,
// below the actors, reaches it through actor_controls_of.
struct ActorControls : VirtualController {
    // Team: 0 the player's side, 1 the enemies.
    int t_id = 0;
    // Skill page: 0 slots 1-3, 1 slots 4-6.
    int pc_skill_switch = 0;
    // 1: the next potion use was automatic and says so over the actor.
    int pc_auto_string = 0;
    // Cooldowns in game ticks, -1 ready.
    std::array<eng::Real, kSkillSlotCount> e_skill_time{-1, -1, -1, -1, -1, -1};
    // Back-step cooldown; the first tick turns the 0 it starts at to -1, ready.
    eng::Real e_sp_time = 0;
};

// The controls of an instance that carries them (every actor); null for any
// other instance or none.
inline ActorControls* actor_controls_of(eng::Instance* inst) {
    return dynamic_cast<ActorControls*>(inst);
}

}  // namespace vm
