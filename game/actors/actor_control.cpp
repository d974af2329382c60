#include "game/actors/actor_control.h"

#include "game/actors/actor.h"

namespace vm {

// Until the schemes are written the controller's flags move nothing.
void re_entity_control_character(sys_entity& /*self*/) {}
void re_entity_control_monster(sys_entity& /*self*/) {}
void re_entity_potion_use(sys_entity& /*self*/) {}
void re_entity_run_window(sys_entity& /*self*/) {}

}  // namespace vm
