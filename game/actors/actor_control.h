#pragma once

namespace vm {

class sys_entity;

// What the logic tick runs of the virtual controller, each at its place in
// the tick: the character scheme (block 5, control scheme 1), the simple
// monster scheme (block 6, scheme 2), the player's potions with every actor's
// potion locks (block 7) and the double-tap run window (in block 12, between
// the AI's decision clock and its decision timer).
void re_entity_control_character(sys_entity& self);
void re_entity_control_monster(sys_entity& self);
void re_entity_potion_use(sys_entity& self);
void re_entity_run_window(sys_entity& self);

}  // namespace vm
