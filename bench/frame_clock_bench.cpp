#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/projectile.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/stage/camera.h"
#include "game/stage_ui/stage_interface.h"
#include "game/startup/game.h"

namespace {

// A busy stage frame at the worst case the clock allows: a stall of 100 ms
// runs 3 HUD ticks and 3 game ticks over 200 actors, 200 projectiles and
// 100 attack boxes; half the frames without a game tick refresh every
// actor's rates instead (8 ms frames).
void BM_FrameClockStage(benchmark::State& state) {
    eng::Runtime run;
    vm::game_register(run);
    vm::global2_create();
    run.os.settings().frame_micros = static_cast<std::uint64_t>(state.range(0));
    run.world.create<vm::sys_frame_sync>(0, 0);
    run.world.create<vm::sys_interface>(0, 0);
    run.world.create<vm::sys_camera>(0, 0);
    for (int i = 0; i < 200; ++i) {
        auto* a = run.world.create<vm::sys_entity>(i, 0);
        a->e_stiff = -1;
        a->timeline_speed_orig = 0.5;
        run.world.create<vm::sys_projectile_parent_obj>(i, 0);
    }
    for (int i = 0; i < 100; ++i) run.world.create<vm::sys_deter>(i, 0);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_FrameClockStage)->Arg(100000)->Arg(8000);

}  // namespace
