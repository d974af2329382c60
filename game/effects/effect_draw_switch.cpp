/*
 * Passes one on/off state to the shared systems by handle, then to those owned by live level-up
 * bursts and fever overlays, then to the pets' systems. The switch touches existing systems only,
 * so one created later keeps its own setting until the next call.
 */
#include "game/effects/effect_draw_switch.h"

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"
#include "game/effects/fever.h"
#include "game/stage_ui/level_up_burst.h"

namespace vm {

namespace {

void auto_draw(int system, bool on) {
    if (system >= 0) eng::rt().particles.system_automatic_draw(system, on);
}

}  // namespace

void re_effect_draw(int flag) {
    const bool on = flag == 1;
    const global2& g = g2();
    auto_draw(g.part_system_front, on);
    auto_draw(g.map_part_system_front, on);
    auto_draw(g.part_system_hit, on);
    eng::World& w = eng::rt().world;
    w.for_each<eff_lvup>([on](eff_lvup& l) {
        auto_draw(l.Sname, on);
        auto_draw(l.Sname2, on);
    });
    w.for_each<sys_fever_obj>([on](sys_fever_obj& f) {
        auto_draw(f.Sname_a, on);
        auto_draw(f.Sname_b, on);
    });
    // The hook is tested first because calling an empty std::function throws.
    if (const auto& pets = effect_actor_reads().pet_particle_systems)
        for (const int ps : pets()) auto_draw(ps, on);
}

}  // namespace vm
