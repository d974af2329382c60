#pragma once

namespace vm {

class sys_entity;

// The champion variant of the actor's aura row (buff 9, its level 0-4) laid
// on the actor: its size, attack, defence, move speed and hit recovery (the
// current values and their bases; the attack rounded), the variant's own
// change (variant 1's walking, variant 2's element on its weapon, variant
// 4's aura object) and its champion skill with the AI row that casts it.
// Each call lays it on once more; any other level does nothing.
void re_entity_champion(sys_entity& e);

}  // namespace vm
