// The real game headless in act 1 stage 1 map 2 (bench/road_scene.h):
//
// BM_BusiestWaveFrame is one whole frame (logic and draw submission to the
// headless recorder) while the map's busiest wave fights; the scene is
// made again every kSceneFrames frames, outside the timing, so the fight
// neither ends nor drifts into the after-death screens. BM_MapFramesPerSecond
// is the headless game's speed over the map: from its entry, each wave
// called in turn every kWaveFrames frames, reported as frames per second.
// BM_MapPlayedToFinish plays a map to its finish (road_scene.h: each wave
// fought, put down, its drops and pick-ups run): act 4's last map, the
// densest, and act 1's first. Each frame is timed on the thread's own CPU
// clock, so the slowest frame (max_frame_us; peak_frame is its number in the
// pass, 420 frames a wave, with the actors and pick-ups it had) and the mean
// hold on a busy machine; over_half_ms
// counts the frames that took longer than 0.5 ms (on a loaded machine a
// frame now and then is slowed by its neighbours, so this says whether the
// slowest is one such frame or many); times_real_time is how many times
// faster than the game's 60 frames a second it runs. Before the pass, the
// frame that entered the map (entry_frame_us: its level read, built and
// entered) and the slowest frame of the loading room before it
// (loading_max_frame_us), over which the level is read, are timed the same
// way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/road_scene.h"
#include "game/items/pickups.h"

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

double thread_seconds() {
    return road_bench::Scene::thread_seconds();
}

void BM_MapPlayedToFinish(benchmark::State& state) {
    const int map = static_cast<int>(state.range(0));
    double total = 0, slowest = 0, frames = 0, over = 0, peak_actors = 0, peak_pickups = 0;
    // The slowest frame: its number in the pass and the actors and pick-ups it had.
    double peak_frame = 0, peak_frame_actors = 0, peak_frame_pickups = 0;
    double entry = 0, loading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<road_bench::Scene>(road_bench::Scene::Hooks{}, map);
        if (!scene->in_map()) {
            state.SkipWithError("the map was not entered");
            return;
        }
        entry = std::max(entry, scene->entry_frame_s());
        loading = std::max(loading, scene->loading_max_frame_s());
        state.ResumeTiming();
        int n = 0;
        scene->play_to_finish([&] {
            const double t0 = thread_seconds();
            scene->frame();
            const double t = thread_seconds() - t0;
            total += t;
            if (t > 0.5e-3) ++over;
            ++frames;
            const double actors = scene->actors();
            const double pickups = scene->run().world.count(eng::type_of<vm::parent_item>());
            if (t > slowest) {
                slowest = t;
                peak_frame = n;
                peak_frame_actors = actors;
                peak_frame_pickups = pickups;
            }
            ++n;
            peak_actors = std::max(peak_actors, actors);
            peak_pickups = std::max(peak_pickups, pickups);
        });
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["mean_frame_us"] = total / frames * 1e6;
    state.counters["max_frame_us"] = slowest * 1e6;
    state.counters["peak_frame"] = peak_frame;
    state.counters["peak_frame_actors"] = peak_frame_actors;
    state.counters["peak_frame_pickups"] = peak_frame_pickups;
    state.counters["over_half_ms"] = over / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = frames / 60.0 / total;
    state.counters["peak_actors"] = peak_actors;
    state.counters["peak_pickups"] = peak_pickups;
    state.counters["entry_frame_us"] = entry * 1e6;
    state.counters["loading_max_frame_us"] = loading * 1e6;
}
BENCHMARK(BM_MapPlayedToFinish)
    ->Arg(road_bench::kLastMap)
    ->Arg(vm::story_map_room(1, 1, 0))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
