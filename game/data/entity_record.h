#pragma once

#include "engine/world/instance.h"
#include "game/data/entity_tables.h"
#include "game/data/motion_table.h"
#include "game/data/skill_book.h"

namespace vm {

// What the type inits of an entity type fill in: the per-type tables, the
// motion table with its mask and weapon layers, and the learned-skill list
// with the six skill slots. The actor embeds it, and so does the carry-over
// object, which builds the tables of a character without being one.
struct EntityRecord : EntityTables, ActorSprites {
    // Rows [row index, skill id (-1 free), level, extra value]; the first
    // learn_count rows are the ones in use.
    SkillBook learn_skill = empty_skill_book();
    int learn_count = 0;
    // A skill id, -1 empty on page 1 (slots 0-2), -2 empty on page 2 (3-5).
    SkillSlots e_skill = kDefaultSkillSlots;
};

// The record of an instance that carries one (every actor, the carry-over
// object); null for any other instance or none.
inline EntityRecord* entity_record_of(eng::Instance* inst) {
    return dynamic_cast<EntityRecord*>(inst);
}

}  // namespace vm
