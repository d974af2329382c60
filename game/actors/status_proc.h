#pragma once

#include "engine/core/types.h"

namespace vm {

class sys_entity;

// Status proc `proc` of the source on the target: 1-6 the source's weapon
// status, 7-12 its armour counter, 13 the skill curse, 14-19 its pet's or
// enchant's status, 20-25 its guard pet's counter; anything else does
// nothing. A status rolls its chance against the target's resistance
// (debuff_stock, a third off per count) and, on success, counts it up, shows
// the status text and starts the element's status (buff rows 10-15) without
// overwrite. The curse always takes hold and leaves the count alone.
void re_entity_buff_call(sys_entity& source, sys_entity& target, int proc);

// A burn that nothing casts: writes the burn's time and damage onto an actor
// target when overwrite is 0 and no burn runs, or when the immunity check is
// 1 and no burn immunity runs; the check also counts the target's
// e_buff_immune_count up and its third count gives 900 ticks of immunity.
void re_entity_debuff_fire(const sys_entity& source, eng::InstId target, int overwrite,
                           int immunity_check, eng::Real time, eng::Real damage);

}  // namespace vm
