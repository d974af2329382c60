// The frame of bench/road_frame.cpp's busiest wave (act 1 stage 1 map 2)
// drawn by the window renderer into a hidden 1280 x 720 window: the time of
// the whole frame with its drawing, and the draw calls it costs, with the
// generated art the program draws (tools/art; the levels are the
// repository's). Needs a display (Xvfb with Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_road_frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_window.h"
#include "bench/road_scene.h"
#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"

namespace {

constexpr int kSceneFrames = 300;

void BM_BusiestWaveFrameDrawn(benchmark::State& state) {
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 1280, wo.h = 720, wo.hidden = true;
    if (!bench_window::open(state, window, wo)) return;
    std::string error;
    std::unique_ptr<eng::sdl::GlRenderer> renderer;
    bool ready = true;
    auto with_renderer = [&](eng::Runtime& run) {
        renderer = std::make_unique<eng::sdl::GlRenderer>(
            run.assets, run.gfx.display(), std::filesystem::path(VESMIRE_ART_DIR).parent_path(),
            VESMIRE_FONT_DIR);
        ready = renderer->init(window.gles(), &error);
        renderer->set_window_size(1280, 720);
        run.gfx.set_backend(*renderer);
    };
    // The renderer ends each frame as the window's frontend does.
    auto end_frame = [&] {
        renderer->end_frame();
        renderer->finish();
    };
    auto make_scene = [&] {
        auto scene =
            std::make_unique<road_bench::Scene>(road_bench::Scene::Hooks{with_renderer, end_frame});
        scene->call_busiest_wave();
        return scene;
    };
    auto scene = make_scene();
    if (!ready || !scene->in_map()) {
        state.SkipWithError(ready ? "the map was not entered" : error.c_str());
        return;
    }
    int frames = 0;
    double draws = 0;
    for (auto _ : state) {
        if (frames == kSceneFrames) {
            state.PauseTiming();
            scene->run().gfx.set_backend(scene->run().recorder);
            scene.reset();
            scene = make_scene();
            frames = 0;
            state.ResumeTiming();
        }
        scene->frame();
        ++frames;
        draws += renderer->draw_calls();
    }
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
    scene->run().gfx.set_backend(scene->run().recorder);
}
BENCHMARK(BM_BusiestWaveFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
