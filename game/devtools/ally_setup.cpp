#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/core/global2.h"
#include "game/devtools/dev_ops.h"

namespace vm {

namespace {

// The stand states in which an ally may cast: walking, running and acting.
constexpr eng::Real kAllyCastStates = 38;
constexpr std::size_t kPetSlot = 2;
constexpr std::size_t kPetPowerColumn = 17;
constexpr eng::Real kSecondRowFromLevel = 3;

// One AI row: distance, second distance, chance in percent, cooldown in steps.
using AiRow = std::array<eng::Real, 4>;

// The developers' ally set-up per character type (not the ally order's
// table): the first active skill with its row, and from level 3 the skills
// learned then, the second active one and its row.
struct AllySetup final {
    int first;
    AiRow first_row;
    std::array<int, 2> learned_at_3;  // -1 none
    int second;
    AiRow second_row;
};
constexpr std::array<AllySetup, 3> kAllySetups = {{
    {10, {200, 150, 10, 300}, {3, 12}, 12, {200, 300, 5, 600}},
    {21, {500, 150, 10, 300}, {31, 27}, 27, {800, 150, 5, 600}},
    {61, {800, 150, 10, 300}, {63, -1}, 63, {300, 150, 5, 900}},
}};

eng::Real less_random(eng::Real level, eng::Real n) {
    return std::max<eng::Real>(1, level - static_cast<eng::Real>(eng::game_rng().irandom(n)));
}

void set_ai_row(sys_entity& a, std::size_t row, const AiRow& r) {
    a.e_ai_skill[row] = {static_cast<eng::Real>(row), kAllyCastStates, r[0], r[1], r[2], r[3]};
}

}  // namespace

void dev_ally_configure() {
    const eng::InstId player = g2().player_id;
    eng::rt().world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.t_id != 0 || a.is_player != 0 || a.e_id >= kEntityFirstMonster) return;
        const eng::Real level = a.e_status_0[1][1];
        a.e_status_3[0] = 10 * less_random(level, 10);
        a.e_status_3[1] = 10 * less_random(level, 5);
        a.e_status_3_orig[0] = a.e_status_3[0];
        a.e_status_3_orig[1] = a.e_status_3[1];
        a.e_ai_patrol_target = player;
        if (!entity_is_character(a.e_id)) return;
        const AllySetup& s = kAllySetups[static_cast<std::size_t>(a.e_id)];
        re_entity_skill_add(a.id(), s.first, 0, 0);
        a.e_skill[0] = s.first;
        set_ai_row(a, 0, s.first_row);
        a.e_ai_skill_count = 1;
        if (a.e_id == 2)
            a.e_status_item[kPetSlot][kPetPowerColumn] += 10 + 5 * less_random(level, 10);
        if (level < kSecondRowFromLevel) return;
        for (const int skill : s.learned_at_3)
            if (skill >= 0) re_entity_skill_add(a.id(), skill, 0, 0);
        a.e_skill[1] = s.second;
        set_ai_row(a, 1, s.second_row);
        a.e_ai_skill_count = 2;
    });
}

}  // namespace vm
