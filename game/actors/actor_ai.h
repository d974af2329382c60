#pragma once

namespace vm {

class sys_entity;

// What the logic tick runs of the AI, each at its place in the tick: the AI
// block with its chase countdown (block 3, outside hit-stop, while HP is above
// 0), and in block 12 the decision clock before the run window and the
// decision timer with its target search after it.
void re_entity_ai(sys_entity& self);
void re_entity_ai_clock(sys_entity& self);
void re_entity_ai_timer(sys_entity& self);

}  // namespace vm
