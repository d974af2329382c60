/*
 * Plays a stage map by writing to the world directly: it zeroes the enemies' HP, then moves the
 * player to an open gate or the exit portal.
 */
#include "tests/support/quick_play.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/stage/exit_portal.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"

namespace vm::test {

int quick_play_step(eng::Runtime& run) {
    int put_out = 0;
    run.world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.t_id != 1 || e.e_status_1[1] <= 0) return;
        e.e_status_1[1] = 0;
        ++put_out;
    });
    sys_entity* player = run.world.get<sys_entity>(g2().player_id);
    if (player == nullptr) return put_out;
    // If several gates are open, the last one visited sets the position. The portal below is
    // handled later and overrides them all.
    run.world.for_each<parent_wave_gate>([&](parent_wave_gate& gate) {
        if (gate.gate_state != 1) return;
        player->x = gate.bbox().left - 64;
        player->y = 200;
    });
    const auto* waves = run.world.first<sys_wave_maneger>();
    const auto* portal = run.world.first<entity_warp_point>();
    if (waves != nullptr && waves->finished == 1 && portal != nullptr) {
        player->x = portal->x;
        player->y = portal->y - 8;
    }
    return put_out;
}

}  // namespace vm::test
