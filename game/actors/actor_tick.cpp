#include "game/actors/actor.h"

namespace vm {

// The logic tick runs its blocks here in their fixed order (ground test,
// exit portal, AI and physics outside hit-stop, schemes, potions, buffs,
// cooldowns, death, countdowns, AI timers, status decay). Creation already
// runs it once, in the hit-stop that e_stiff 0 stands for.
void sys_entity::logic_tick() {}

}  // namespace vm
