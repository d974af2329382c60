#pragma once

namespace vm {

class sys_entity;

// The actor drinks one of the current character's potions of the kind (0
// health, 1 mana): while HP (SP) is below its maximum it heals 30 % of the
// maximum plus 2 % per level of the kind's potion mastery, rounded down, with
// its flash, sounds, burst, floating number and gauge, and the potion is
// used up: answers 1. Without a potion, or at full HP (SP), nothing is used
// and it answers 0.
int re_item_use(sys_entity& self, int kind);

}  // namespace vm
