/*
 * Builds the sprites and motion tables of one entity type at a time, with a default art lookup,
 * and lists the types that the tests loop over.
 */
#pragma once

#include <vector>

#include "game/assets/sprites_actors.h"
#include "game/data/motion_init.h"

namespace vm::test {

inline ActorSprites built(int entity_type) {
    ActorSprites a;
    re_entity_sprite_init(entity_type, a, ActorArtLookup{});
    return a;
}

// 1000, 1002-1008, 1010-1018, 1020-1027 and 1030-1037.
inline std::vector<int> monster_types() {
    std::vector<int> out;
    // The highest k of each act, inclusive: act 2 ends at 1020 + 7 = 1027.
    const int last[] = {8, 8, 7, 7};
    for (int act = 0; act < 4; ++act)
        for (int k = 0; k <= last[act]; ++k)
            if (act != 0 || k != 1) out.push_back(1000 + 10 * act + k);
    return out;
}

inline std::vector<int> all_types() {
    std::vector<int> out = {0, 1, 2, 100, 1001, 1040, 1050, 1051, 1052};
    for (int t : monster_types()) out.push_back(t);
    return out;
}

}  // namespace vm::test
