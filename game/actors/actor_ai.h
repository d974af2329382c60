#pragma once

namespace vm {

class sys_entity;

// What the logic tick runs of the AI, each at its place in the tick: the AI
// block with its chase countdown (block 3, outside hit-stop, while HP is above
// 0), and in block 12 the decision clock before the run window and the
// decision timer with its target search after it.
//
// The AI never moves the actor: it writes the virtual controller as the
// stage interface does for the player, plus the facing, a run start, the top
// walk speed, the patrol-return placement and its own state.
void re_entity_ai(sys_entity& self);
void re_entity_ai_clock(sys_entity& self);
void re_entity_ai_timer(sys_entity& self);

// The alert mark over an actor that has just noticed a foe: it follows the
// actor 20 px above the top of its mask, one depth in front of it.
void re_entity_alert(sys_entity& self);

}  // namespace vm
