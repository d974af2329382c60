/*
 * Copies three columns of one skill table row, its owner, kind and learn level, into a small
 * struct.
 */
#include "game/items/skill_pool.h"

#include "game/data/skill_links.h"

namespace vm {

SkillPoolFields skill_pool_fields(int skill_id) {
    const DbSkill& t = skill_fields().db_skill;
    return {t.num(skill_id, SkillCol::skill_owner), t.num(skill_id, SkillCol::skill_kind),
            t.num(skill_id, SkillCol::skill_learn_level)};
}

}  // namespace vm
