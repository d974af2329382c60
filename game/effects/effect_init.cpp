/*
 * Builds and frees the particle resources whose handles live in global2, where the burst, clearing
 * and drawing code reads them. Battle systems, emitters and types come first, the map ambience
 * second, and one function takes the systems down again. A handle of -1 means there is nothing
 * behind it.
 */
#include "game/effects/effect_init.h"

#include <cstddef>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/particle_types.h"

namespace vm {

void re_effect_local_init() {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    g.part_system_front = p.system_create();
    g.part_system_back = p.system_create();
    g.part_system_hit = p.system_create();
    // The lists are refilled with push_back, so old handles left in front would shift the emitter
    // numbers callers pass.
    g.part_emitter_front.clear();
    g.part_emitter_back.clear();
    g.part_emitter_hit.clear();
    for (int i = 0; i < g.max_emitter; ++i) {
        g.part_emitter_front.push_back(p.emitter_create(g.part_system_front));
        g.part_emitter_back.push_back(p.emitter_create(g.part_system_back));
        g.part_emitter_hit.push_back(p.emitter_create(g.part_system_hit));
    }
    // Blanking the table before the five builders run leaves -1 in any slot they don't fill, and a
    // burst of such a type is dropped.
    g.part_particle = filled_minus_one<kBattlePartIds>();
    re_effect_local_0();
    re_effect_local_1();
    re_effect_local_2();
    re_effect_local_3();
    re_effect_local_4();
    p.system_depth(g.part_system_front, -10);
    p.system_depth(g.part_system_back, 10);
    p.system_depth(g.part_system_hit, -10);
}

void re_effect_map_init() {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    g.map_part_system_front = p.system_create();
    p.system_depth(g.map_part_system_front, -11);
    g.map_part_system_back = p.system_create();
    p.system_depth(g.map_part_system_back, 11);
    g.map_part_particle = filled_minus_one<8>();
    for (const MapPartRow& row : map_particle_rows()) {
        const int pt = p.type_create();
        part_type_apply(p, pt, row.look);
        // The row's own entry picks the slot, so the order of the rows doesn't matter to readers
        // of the table.
        g.map_part_particle[static_cast<std::size_t>(row.entry)] = pt;
    }
}

void re_effect_destroy_all() {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    for (int& pt : g.part_particle) {
        if (pt >= 0) p.type_destroy(pt);
        pt = -1;
    }
    // Emitters go before the systems they were created in, so their handles are still valid when
    // freed.
    for (auto* emitters : {&g.part_emitter_front, &g.part_emitter_back, &g.part_emitter_hit}) {
        for (const int em : *emitters) p.emitter_destroy(em);
        emitters->clear();
    }
    // Pointers, not copies, so the -1 lands in global2 itself, where other code tests for it
    // before using a system.
    for (int* ps : {&g.map_part_system_front, &g.map_part_system_back, &g.part_system_front,
                    &g.part_system_back, &g.part_system_hit}) {
        if (*ps >= 0) p.system_destroy(*ps);
        *ps = -1;
    }
}

}  // namespace vm
