// A busy frame for the GL renderer, drawn off screen into a render target:
// 2,000 sprites and 200 lines of text submitted and drawn per frame. Reports
// frames per second and the draw calls one frame costs. Needs a display
// (Xvfb with Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_renderer
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"

namespace {

void BM_BusyFrameOffscreen(benchmark::State& state) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 320, wo.h = 200, wo.hidden = true;
    if (!window.open(wo, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Runtime run;
    for (int i = 0; i < 40; ++i) {
        eng::SpriteInfo s;
        s.number = i, s.name = "spr_bench_" + std::to_string(i), s.width = 24 + i % 3 * 8,
        s.height = 32;
        s.frames = 4, s.xorigin = 12, s.yorigin = 16;
        run.assets.define_sprite(s);
    }
    eng::FontInfo f;
    f.number = 0, f.name = "FONT_12", f.size = 16;
    run.assets.define_font(f);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    if (!r.init(window.gles(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    r.set_window_size(320, 200);
    eng::Gfx& g = run.gfx;
    g.set_backend(r);
    const int target = g.target_create(1280, 720);
    std::int64_t frames = 0;
    for (auto _ : state) {
        r.begin_frame();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = 320, gui.y2 = 200;
        g.begin_pass(gui);
        g.set_target(target);
        g.clear(eng::kBlack);
        for (int i = 0; i < 2000; ++i)
            g.draw_sprite_ext(i % 40, i + frames, (i * 37) % 1280, (i * 91) % 720,
                              1 + (i % 3) * 0.25, 1, (i * 7) % 360, eng::kWhite, 0.8);
        g.set_font(0);
        for (int i = 0; i < 200; ++i)
            g.draw_text((i % 4) * 320, (i / 4) * 14,
                        "Line " + std::to_string(i) + ": gold 1500, HP 320/320");
        g.reset_target();
        r.end_frame();
        r.finish();
        ++frames;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] = r.draw_calls();
    g.set_backend(run.recorder);
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
