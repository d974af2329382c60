#pragma once

#include <span>

#include "engine/core/types.h"
#include "game/data/entity_record.h"

namespace vm {

// The skills a monster type carries from birth: its learned list and its
// slots 0, 1, 2 hold the same ids in the same order. Empty for other types.
std::span<const int> entity_fixed_skills(int type);

// Frees every row, then adds the type's fixed skills at level 0. Player
// characters add nothing here: their creation copies the skill book.
void re_entity_learn_skill_init(EntityRecord& self, int type);
// Slots 0-2 empty (-1), 3-5 locked (-2); a character type then takes every
// saved slot that is not -1 (a locked -2 stays locked), a monster type its
// fixed skills.
void re_entity_equip_skill_init(EntityRecord& self, int type);

// Stores (skill, level, extra) in the first free row. Answers 0 when stored
// and 1 when no row is free (nothing stored). The same skill may be stored
// twice; the lookups see the first row.
int entity_skill_add(EntityRecord& self, int skill, int level, int extra);
// The same on the actor of that id; nothing, and 1, when it does not exist.
int re_entity_skill_add(eng::InstId actor, int skill, int level, int extra);

// A skill the actor's AI casts: learned at level 0, then AI row n =
// e_ai_skill_count (pressing slot n, with the stand mask, distances, chance
// and cooldown given) and slot n holding the skill. Answers 0 when all six
// AI rows are taken: the skill stays learned and no slot is written.
int entity_ai_skill_grant(EntityRecord& self, int skill, eng::Real mask, eng::Real distance,
                          eng::Real distance2, eng::Real chance, eng::Real cooldown);

// Mode 0: 1 when learned; 1: its level; 2: its extra value. 0 when the skill
// is not learned, and for any other mode.
int re_entity_learn_skill_check(const EntityRecord& self, int skill, int mode);
// Sets the level (what 1) or extra value (what 2) of the first row holding
// the skill; answers the value, or 0 when the skill is absent or what is
// neither 1 nor 2.
int re_entity_learn_skill_fix(EntityRecord& self, int skill, int what, int value);
// The row index of the first row holding the skill, 0 when none does.
int re_entity_get_skill(const EntityRecord& self, int skill);

}  // namespace vm
