#include "game/actors/actor_ai.h"

#include "game/actors/actor.h"

namespace vm {

// Until the AI is written no actor decides anything.
void re_entity_ai(sys_entity& /*self*/) {}
void re_entity_ai_clock(sys_entity& /*self*/) {}
void re_entity_ai_timer(sys_entity& /*self*/) {}

}  // namespace vm
