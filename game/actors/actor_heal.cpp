/*
 * Adds to one of an actor's capped values, picked by its name from a small table, and can float
 * the amount over the actor.
 */
#include "game/actors/actor_heal.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/stage_ui/hud_number.h"

namespace vm {

namespace {

struct HealKind {
    std::string_view name;
    std::size_t value;  // cell of e_status_1; its maximum is the cell before
    int number_style;
};

constexpr std::array<HealKind, 3> kHealKinds = {{
    {"hp", 1, kNumberHeal},
    {"sp", 3, kNumberSpHeal},
    {"fury", 5, kNumberNormal},
}};

}  // namespace

void re_entity_heal(eng::InstId target, std::string_view kind, eng::Real amount, int show) {
    if (!eng::has_rt()) return;
    auto* actor = eng::rt().world.get<sys_entity>(target);
    if (actor == nullptr) return;
    for (const HealKind& k : kHealKinds) {
        if (k.name != kind) continue;
        auto& s = actor->e_status_1;
        // Each maximum sits just before its value, so "hp" changes cell 1 and reads its cap from
        // cell 0: 90 of 100 healed by 25 ends at 100.
        s[k.value] = std::min(s[k.value] + amount, s[k.value - 1]);
        if (show == 1)
            re_hud_number_create(actor->x, actor->bbox_top(), k.number_style, 0, 0.9, 0.9, amount);
        return;
    }
}

}  // namespace vm
