/*
 * Zeroes single flags by name and the slot flags through lists of member pointers shared with the
 * controls data.
 */
#include "game/actors/controller.h"

namespace vm {

void re_controll_key_atkreset(VirtualController& self) {
    self.key_input_attack_pressed = 0;
    self.key_input_attack_auto = 0;
    for (ControllerFlag f : kSkillUsePressed) self.*f = 0;
    for (ControllerFlag f : kSkillUseHeld) self.*f = 0;
    self.key_input_jump_pressed = 0;
}

}  // namespace vm
