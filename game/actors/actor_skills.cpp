/*
 * Keeps an actor's skill book and fills the slots it casts from. Both initialisers read one table
 * of fixed skills, so a monster's book and slots agree, while a character's slots come from the
 * saved global ones. Additions take the first free row, and the lookups share one search from the
 * top, so a later duplicate is stored but not seen.
 */
#include "game/actors/actor_skills.h"

#include <array>
#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/data/entity_ai.h"

namespace vm {

namespace {

// Entries of skills past count are padding: type 1007 answers 108 and 111, without the closing 0.
struct FixedSkills {
    int type;
    std::array<int, 3> skills;
    int count;
};

// 103-106 monster skills, 107-110 champion abilities, 111 the summon.
constexpr std::array<FixedSkills, 8> kFixedSkills = {{
    {1007, {108, 111, 0}, 2},
    {1008, {103, 108, 111}, 3},
    {1016, {108, 111, 107}, 3},
    {1017, {104, 111, 0}, 2},
    {1026, {108, 111, 107}, 3},
    {1027, {105, 109, 0}, 2},
    {1036, {108, 111, 0}, 2},
    {1037, {106, 111, 0}, 2},
}};

constexpr int kSkillColumn = 1;
constexpr int kLevelColumn = 2;
constexpr int kExtraColumn = 3;

// The first row in use that holds the skill, -1 when none does.
int first_row(const EntityRecord& self, int skill) {
    // Rows fill from the top, so those in use are the first learn_count.
    for (int r = 0; r < self.learn_count && r < kMaxLearnSkill; ++r)
        if (self.learn_skill[static_cast<std::size_t>(r)][kSkillColumn] == skill) return r;
    return -1;
}

}  // namespace

std::span<const int> entity_fixed_skills(int type) {
    for (const FixedSkills& f : kFixedSkills)
        if (f.type == type)
            return std::span<const int>(f.skills).first(static_cast<std::size_t>(f.count));
    return {};
}

void re_entity_learn_skill_init(EntityRecord& self, int type) {
    self.learn_skill = empty_skill_book();
    self.learn_count = 0;
    for (int skill : entity_fixed_skills(type)) entity_skill_add(self, skill, 0, 0);
}

void re_entity_equip_skill_init(EntityRecord& self, int type) {
    self.e_skill = kDefaultSkillSlots;
    if (entity_is_character(type)) {
        const SkillSlots& saved = g2().p_e_skill;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i] != kSkillSlotEmpty) self.e_skill[i] = saved[i];
        return;
    }
    const std::span<const int> fixed = entity_fixed_skills(type);
    // A type without fixed skills has an empty span and keeps the default slots.
    for (std::size_t i = 0; i < fixed.size(); ++i) self.e_skill[i] = fixed[i];
}

int entity_skill_add(EntityRecord& self, int skill, int level, int extra) {
    for (std::size_t r = 0; r < self.learn_skill.size(); ++r) {
        SkillBookRow& row = self.learn_skill[r];
        // -1 in the skill column marks a free row, so it cannot serve as a skill id.
        if (row[kSkillColumn] != -1) continue;
        // Column 0 holds the row's own index, which re_entity_get_skill hands back.
        row = {static_cast<int>(r), skill, level, extra};
        ++self.learn_count;
        return 0;
    }
    return 1;
}

int re_entity_skill_add(eng::InstId actor, int skill, int level, int extra) {
    if (!eng::has_rt()) return 1;
    auto* e = eng::rt().world.get<sys_entity>(actor);
    if (e == nullptr) return 1;
    return entity_skill_add(*e, skill, level, extra);
}

int entity_ai_skill_grant(EntityRecord& self, int skill, eng::Real mask, eng::Real distance,
                          eng::Real distance2, eng::Real chance, eng::Real cooldown) {
    entity_skill_add(self, skill, 0, 0);
    // Read before the append, so that it names the row the append will take: with two AI skills
    // present, the new one goes to row 2 and slot 2.
    const int slot = self.e_ai_skill_count;
    if (entity_ai_skill_append(self, mask, distance, distance2, chance, cooldown) == 0) return 0;
    self.e_skill[static_cast<std::size_t>(slot)] = skill;
    return 1;
}

int re_entity_learn_skill_check(const EntityRecord& self, int skill, int mode) {
    const int r = first_row(self, skill);
    if (r < 0) return 0;
    const SkillBookRow& row = self.learn_skill[static_cast<std::size_t>(r)];
    // A level of 0 looks the same as a skill that is not learned, and fixed skills are stored at
    // level 0; mode 0 tells the two apart.
    switch (mode) {
        case 0:
            return 1;
        case 1:
            return row[kLevelColumn];
        case 2:
            return row[kExtraColumn];
        default:
            return 0;
    }
}

int re_entity_learn_skill_fix(EntityRecord& self, int skill, int what, int value) {
    const int r = first_row(self, skill);
    if (r < 0 || (what != 1 && what != 2)) return 0;
    self.learn_skill[static_cast<std::size_t>(r)][what == 1 ? kLevelColumn : kExtraColumn] = value;
    return value;
}

int re_entity_get_skill(const EntityRecord& self, int skill) {
    const int r = first_row(self, skill);
    // 0 is also the answer for a skill in the first row, so it does not prove the skill is absent.
    return r < 0 ? 0 : self.learn_skill[static_cast<std::size_t>(r)][0];
}

}  // namespace vm
