// The frame of bench/road_frame.cpp's busiest wave (act 1 stage 1 map 2)
// drawn by the window renderer into a hidden 1280 x 720 window: the time of
// the whole frame with its drawing, and the draw calls it costs, with the
// generated art the program draws (tools/art; the levels are the
// repository's). BM_MapPlayedDrawn plays act 4's last map, the densest,
// to its finish in the window (road_scene.h) and reports the renderer's own
// counters per frame, mean and worst: draw calls, blend changes and texture
// page changes, the atlas pages at the map's end with their memory, and the
// process's peak memory (max RSS; run it alone with
// --benchmark_filter for a figure of its own), with shared runs of one
// texture (what the renderer takes on a software rasteriser) and of four
// (on a GPU).
// Needs a display (Xvfb with Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_road_frame
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/bench_window.h"
#include "bench/road_scene.h"
#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"

namespace {

constexpr int kSceneFrames = 300;

// A scene drawn by the window renderer into the window.
struct Drawn {
    eng::sdl::GlWindow window;
    std::string error;
    std::unique_ptr<eng::sdl::GlRenderer> renderer;
    bool ready = true;

    bool open(benchmark::State& state) {
        eng::sdl::WindowOptions wo;
        wo.w = 1280, wo.h = 720, wo.hidden = true;
        return bench_window::open(state, window, wo);
    }
    std::unique_ptr<road_bench::Scene> scene(int map = road_bench::kMap2) {
        auto with_renderer = [this](eng::Runtime& run) {
            renderer = std::make_unique<eng::sdl::GlRenderer>(
                run.assets, run.gfx.display(), std::filesystem::path(VESMIRE_ART_DIR).parent_path(),
                VESMIRE_FONT_DIR);
            ready = renderer->init(window.gles(), &error);
            renderer->set_window_size(1280, 720);
            run.gfx.set_backend(*renderer);
        };
        // The renderer ends each frame as the window's frontend does.
        auto end_frame = [this] {
            renderer->end_frame();
            renderer->finish();
        };
        return std::make_unique<road_bench::Scene>(
            road_bench::Scene::Hooks{with_renderer, end_frame}, map);
    }
};

void BM_BusiestWaveFrameDrawn(benchmark::State& state) {
    Drawn drawn;
    if (!drawn.open(state)) return;
    auto make_scene = [&] {
        auto scene = drawn.scene();
        scene->call_busiest_wave();
        return scene;
    };
    auto scene = make_scene();
    const bool ready = drawn.ready;
    const std::string& error = drawn.error;
    const auto& renderer = drawn.renderer;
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

void BM_MapPlayedDrawn(benchmark::State& state) {
    Drawn drawn;
    if (!drawn.open(state)) return;
    double frames = 0, calls = 0, blends = 0, textures = 0;
    int max_calls = 0, max_blends = 0, max_textures = 0;
    for (auto _ : state) {
        auto scene = drawn.scene(road_bench::kLastMap);
        if (!drawn.ready || !scene->in_map()) {
            state.SkipWithError(drawn.ready ? "the map was not entered" : drawn.error.c_str());
            return;
        }
        eng::sdl::GlRenderer& r = *drawn.renderer;
        r.set_run_pages(static_cast<int>(state.range(0)));
        scene->play_to_finish([&] {
            scene->frame();
            ++frames;
            calls += r.draw_calls();
            blends += r.blend_changes();
            textures += r.texture_changes();
            max_calls = std::max(max_calls, r.draw_calls());
            max_blends = std::max(max_blends, r.blend_changes());
            max_textures = std::max(max_textures, r.texture_changes());
        });
        scene->run().gfx.set_backend(scene->run().recorder);
    }
    state.counters["draw_calls"] = calls / frames;
    state.counters["draw_calls_max"] = max_calls;
    state.counters["blend_changes"] = blends / frames;
    state.counters["blend_changes_max"] = max_blends;
    state.counters["texture_changes"] = textures / frames;
    state.counters["texture_changes_max"] = max_textures;
    state.counters["atlas_pages"] = drawn.renderer->atlas_pages();
    state.counters["atlas_mib"] =
        static_cast<double>(drawn.renderer->atlas_texels()) * 4 / (1024.0 * 1024.0);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["max_rss_mib"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MapPlayedDrawn)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
