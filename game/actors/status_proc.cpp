#include "game/actors/status_proc.h"

namespace vm {

// The elemental statuses come with their own table; until then no proc
// takes hold.
void re_entity_buff_call(sys_entity& /*source*/, sys_entity& /*target*/, int /*proc*/) {}

}  // namespace vm
