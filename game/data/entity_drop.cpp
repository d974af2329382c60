/*
 * Rolls what an actor pays out on death and tests the resulting percent chances. The type picks a
 * group, and the group decides which cells of row 0 are written from level and drop factors. Level
 * comes from e_status_0 and the factors from row 2 of e_status_etc, so both tables must be filled
 * before re_entity_drop_init runs.
 */
#include "game/data/entity_drop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.h"
#include "game/data/entity_tuning.h"

namespace vm {
namespace {

enum class DropGroup { kNone, kBox, kMonster };

DropGroup drop_group(int type) {
    if (type == kEntityBox) return DropGroup::kBox;
    // 1001 (crate), 1009 and 1018 have no drops; nor do the double and the npcs.
    if ((type == 1000) || (type >= 1002 && type <= 1008) || (type >= 1010 && type <= 1017) ||
        (type >= 1020 && type <= 1027) || (type >= 1030 && type <= 1037)) {
        return DropGroup::kMonster;
    }
    return DropGroup::kNone;
}

Real uniform(Real a, Real b) {
    return eng::game_rng().random_range(a, b);
}

}  // namespace

void re_entity_drop_init(EntityTables& e, int type) {
    for (auto& row : e.e_drop) {
        // Cells a group does not write keep -1, which entity_drop_chance can never pass.
        row.fill(-1);
        row[0] = 0;
    }
    auto& d = e.e_drop[0];
    const Real level = e.e_status_0[1][1];
    const auto& f = e.e_status_etc[2];

    switch (drop_group(type)) {
        case DropGroup::kBox:
            d[kDropGold] = std::ceil(3 * level * f[kDropFactorGold] * uniform(0.9, 1.1));
            d[kDropItem] = 100;
            d[kDropConsumable] = 5 * f[kDropFactorBoxConsumable];
            d[kDropRune] = 45 * f[kDropFactorBoxRune];
            break;
        case DropGroup::kMonster: {
            d[kDropExp] = std::ceil(24 * level * f[kDropFactorExp] * uniform(0.95, 1.05));
            // The minimum of 8 would pay gold even at factor 0, hence the test. At level 1 and
            // factor 1, 3 is raised to 8, and the roll gives 7.2 to 8.8 before rounding up.
            const Real fg = f[kDropFactorGold];
            d[kDropGold] =
                fg > 0 ? std::ceil(std::max<Real>(8, 3 * level * fg) * uniform(0.9, 1.1)) : 0;
            d[kDropItem] = 3 * f[kDropFactorItem];
            d[kDropOrb] = 100 * f[kDropFactorOrb];
            d[kDropBuff] = 8 * f[kDropFactorBuff];
            break;
        }
        case DropGroup::kNone:
            break;
    }
}

// The draw has 101 outcomes, so a chance of 45 passes on 46 of them (0 to 45).
bool entity_drop_chance(Real chance) {
    return static_cast<Real>(eng::game_rng().irandom(100)) <= chance;
}

}  // namespace vm
