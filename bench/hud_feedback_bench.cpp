#include <benchmark/benchmark.h>

#include <limits>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_number.h"
#include "game/startup/game.h"

namespace {

// A heavy moment of a fight's feedback: 200 floating numbers (half of them
// arcing, the first ten still white), 50 monsters' HP bars with their lag
// draining and a combo counter, stepped and drawn into the recorder every
// frame; the HUD clock stands still so that none of them ends. Arg 0 runs the
// frames with drawing off (the pieces' steps alone), 1 with their GUI pass.
// Release, AMD EPYC, load about 60: 45 us stepped alone, 120 us drawn into
// the recording backend (about 420 calls; 450 us while each piece looked its
// art up by name every frame).
void BM_HudFeedbackFrame(benchmark::State& state) {
    const bool draw = state.range(0) == 1;
    eng::Runtime run;
    vm::game_register(run);
    vm::global2& g = vm::global2_create();
    g.interface_view = 2;
    g.x_view_scale_ratio = g.y_view_scale_ratio = 1;
    for (int i = 0; i < 200; ++i)
        vm::re_hud_number_create(4 * i, 200 + i % 40, vm::kNumberNormal, i % 2, 1, 1, 100 + i);
    int white = 0;
    run.world.for_each<vm::sys_hud_num>([&](vm::sys_hud_num& n) {
        n.time[0] = std::numeric_limits<eng::Real>::max();
        if (white++ >= 10) n.time[1] = 0;
    });
    for (int i = 0; i < 50; ++i) {
        auto* monster = run.world.create<vm::sys_entity>(16 * i, 300);
        vm::re_hud_gage(monster->id(), monster->g_id, 0, 120, 100, 100, monster->x, monster->y, 0,
                        20, 48, 1, -100, monster->id());
        vm::re_hud_gage(monster->id(), monster->g_id, 0, 120, 40, 100, monster->x, monster->y, 0,
                        20, 48, 1, -100, monster->id());
    }
    vm::re_hud_combo_create(0, 25);
    run.set_draw_enabled(draw);
    vm::delta_hud_current = 0;
    for (auto _ : state) run.frame();
    state.SetItemsProcessed(state.iterations() * 251);
}
BENCHMARK(BM_HudFeedbackFrame)->Arg(0)->Arg(1);

}  // namespace
