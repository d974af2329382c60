// The program from its command line to the logo room, headless: options, the
// run, the game's registration, the start-up in room 0 and the one frame that
// enters room 1. A first start writes the save; a later one reads it.
// BM_RegisterGame is the game's registration alone on a fresh run: the whole
// sprite, sound, font and shader catalogue, the object types, rooms and the
// rest, with sprites_per_second for the catalogue's part.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/program.h"
#include "engine/runtime/runtime.h"
#include "game/startup/game.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
    fs::path dir =
        fs::temp_directory_path() / ("vesmire_startup_bench_" + std::to_string(::getpid()));
};

int boot_to_logo(const fs::path& dir, std::FILE* sink) {
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir",
                                           dir.string()};
    return eng::run_program(args, vm::game_register, sink, sink);
}

void BM_StartToLogoFirstStart(benchmark::State& state) {
    Folder folder;
    std::FILE* sink = std::tmpfile();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(folder.dir / "p0.dat");
        state.ResumeTiming();
        benchmark::DoNotOptimize(boot_to_logo(folder.dir, sink));
    }
    std::fclose(sink);
}
BENCHMARK(BM_StartToLogoFirstStart)->Unit(benchmark::kMillisecond);

void BM_StartToLogoWithSave(benchmark::State& state) {
    Folder folder;
    std::FILE* sink = std::tmpfile();
    boot_to_logo(folder.dir, sink);
    for (auto _ : state) benchmark::DoNotOptimize(boot_to_logo(folder.dir, sink));
    std::fclose(sink);
}
BENCHMARK(BM_StartToLogoWithSave)->Unit(benchmark::kMillisecond);

void BM_RegisterGame(benchmark::State& state) {
    std::int64_t sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<eng::Runtime>();
        state.ResumeTiming();
        vm::game_register(*run);
        state.PauseTiming();
        sprites += run->assets.sprite_slots();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["sprite_slots"] =
        benchmark::Counter(static_cast<double>(sprites), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RegisterGame)->Unit(benchmark::kMillisecond);

}  // namespace
