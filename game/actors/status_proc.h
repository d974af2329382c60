#pragma once

namespace vm {

class sys_entity;

// Status proc `proc` of the source on the target: rolls the proc's chance
// against the target's resistance and, on success, starts the element's
// status (buff rows 10-15) or the skill curse.
void re_entity_buff_call(sys_entity& source, sys_entity& target, int proc);

}  // namespace vm
