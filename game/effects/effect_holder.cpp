#include "game/effects/effect_holder.h"

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"

namespace vm {

void sys_effect::on_create() {
    // Death-dust pieces of the last room went with it without their destroy
    // handler, so whatever the count still holds is stale.
    g2().death_dust_count = 0;
    alarm[0] = 1;
}

void sys_effect::prewarm() {
    const int system = g2().map_part_system_front;
    if (system >= 0) eng::rt().particles.system_update(system, kAmbiencePrewarmSteps);
}

void sys_effect::on_room_end() {
    if (!texture_clean_running()) effect_shared_systems_clear();
}

void effect_shared_systems_clear() {
    const global2& g = g2();
    eng::Particles& p = eng::rt().particles;
    for (const int system : {g.map_part_system_front, g.map_part_system_back, g.part_system_front,
                             g.part_system_back, g.part_system_hit})
        if (system >= 0) p.system_clear(system);
}

}  // namespace vm
