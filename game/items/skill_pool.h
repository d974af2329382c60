#pragma once

namespace vm {

// What the trait option's skill pool reads of a skill table row.
struct SkillPoolFields final {
    int owner = -2;
    int kind = -1;
    int learn_level = 0;
};
SkillPoolFields skill_pool_fields(int skill_id);

}  // namespace vm
