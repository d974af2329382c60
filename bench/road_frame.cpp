// The real game headless in act 1 stage 1 map 2 (bench/road_scene.h):
//
// BM_BusiestWaveFrame is one whole frame (logic and draw submission to the
// headless recorder) while the map's busiest wave fights; the scene is
// made again every kSceneFrames frames, outside the timing, so the fight
// neither ends nor drifts into the after-death screens. BM_MapFramesPerSecond
// is the headless game's speed over the map: from its entry, each wave
// called in turn every kWaveFrames frames, reported as frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/road_scene.h"

namespace {

constexpr int kSceneFrames = 300;
constexpr int kWaveFrames = 240;

void BM_BusiestWaveFrame(benchmark::State& state) {
    auto scene = std::make_unique<road_bench::Scene>();
    if (!scene->in_map()) {
        state.SkipWithError("the map was not entered");
        return;
    }
    scene->call_busiest_wave();
    int frames = 0;
    double actors = 0;
    double in_map = 0;
    for (auto _ : state) {
        if (frames == kSceneFrames) {
            state.PauseTiming();
            scene = std::make_unique<road_bench::Scene>();
            scene->call_busiest_wave();
            frames = 0;
            state.ResumeTiming();
        }
        scene->frame();
        ++frames;
        actors += scene->actors();
        in_map += scene->in_map() ? 1 : 0;
    }
    // Actors alive and the share of frames still in the map, so a change of
    // the level that empties the scene shows.
    state.counters["actors"] = benchmark::Counter(actors, benchmark::Counter::kAvgIterations);
    state.counters["in_map"] = benchmark::Counter(in_map, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusiestWaveFrame)->Unit(benchmark::kMicrosecond);

void BM_MapFramesPerSecond(benchmark::State& state) {
    std::int64_t frames = 0;
    std::unique_ptr<road_bench::Scene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        scene = std::make_unique<road_bench::Scene>();
        if (!scene->in_map()) {
            state.SkipWithError("the map was not entered");
            return;
        }
        const auto waves = scene->waves();
        state.ResumeTiming();
        for (const auto& [wave, points] : waves) {
            scene->call_wave(wave);
            for (int i = 0; i < kWaveFrames; ++i) scene->frame();
            frames += kWaveFrames;
        }
        if (waves.empty()) {
            for (int i = 0; i < kWaveFrames; ++i) scene->frame();
            frames += kWaveFrames;
        }
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MapFramesPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
