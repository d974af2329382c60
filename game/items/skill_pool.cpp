#include "game/items/skill_pool.h"

namespace vm {

// Until the skill table is in, no row holds a skill.
SkillPoolFields skill_pool_fields(int) {
    return {};
}

}  // namespace vm
