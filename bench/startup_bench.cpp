// The program from its command line to the logo room, headless: options, the
// run, the game's registration, the start-up in room 0 and the one frame that
// enters room 1. A first start writes the save; a later one reads it.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/program.h"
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

}  // namespace
