#include "game/actors/buff_tick.h"

#include "game/actors/actor.h"

namespace vm {

// Until the per-tick buff work is written, buffs keep their times.
void re_entity_buff_tick(sys_entity& /*self*/) {}
void re_entity_status_decay(sys_entity& /*self*/) {}

}  // namespace vm
