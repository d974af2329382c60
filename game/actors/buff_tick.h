#pragma once

namespace vm {

class sys_entity;

// What the logic tick runs of the buffs: the per-tick work of every running
// buff row with its countdown (block 8, in hit-stop too), and the decay of
// the recent-status count that ends the tick (block 13).
void re_entity_buff_tick(sys_entity& self);
void re_entity_status_decay(sys_entity& self);

}  // namespace vm
