#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/startup/game.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/zui_main.h"

namespace {

// One frame of a busy lobby screen: 20 windows of 10 panel buttons with a
// label each (421 widgets), the pointer over one of the buttons; the frame's
// hit test and drawing walk the whole tree. Release, AMD EPYC: 39 us with
// drawing off (hit test and button steps), 302 us drawn into the recording
// backend (about 1,000 recorded calls, most of it the recorder's own text
// layout and allocations).
void BM_FrameOfALobbySizedWidgetTree(benchmark::State& state) {
    const bool draw = state.range(0) == 1;
    eng::Runtime run;
    vm::game_register(run);
    vm::global2_create();
    auto* root = run.world.create<vm::o_zui_main>(0, 0);
    for (int w = 0; w < 20; ++w) {
        auto* window = vm::zui_create<vm::o_ui_label>(*root, 40 * (w % 5), 100 * (w / 5), -w);
        window->__width = 300;
        window->__height = 100;
        window->__enabled = 1;
        for (int b = 0; b < 10; ++b) {
            auto* button = vm::zui_create<vm::o_ui_button>(*window, 30 * b + 15, 50, 0);
            button->__width = 28;
            button->__height = 40;
            button->caption = "Buy";
            auto* label = vm::zui_create<vm::o_ui_label>(*button, 14, 10, -1);
            label->caption = "100";
        }
    }
    run.input.touch_move(0, 100, 150);
    run.set_draw_enabled(draw);
    for (auto _ : state) run.frame();
    state.SetItemsProcessed(state.iterations() * 421);
}
BENCHMARK(BM_FrameOfALobbySizedWidgetTree)->Arg(0)->Arg(1);

}  // namespace
