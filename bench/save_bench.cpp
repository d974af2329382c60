// One save and one load of a full state (every chunk filled), through the
// data folder as the game does it.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "engine/runtime/runtime.h"
#include "game/core/save_chunks.h"
#include "game/core/save_file.h"
#include "game/startup/game.h"
#include "tests/game/core/save_fixture.h"

namespace {

namespace fs = std::filesystem;

// A run whose data folder is a scratch folder.
struct BenchRun {
    BenchRun() {
        eng::RuntimeOptions options;
        options.data_dir = dir;
        runtime = std::make_unique<eng::Runtime>(options);
        vm::game_register(*runtime);
    }
    ~BenchRun() {
        runtime.reset();
        fs::remove_all(dir);
    }
    fs::path dir = fs::temp_directory_path() / ("vesmire_save_bench_" + std::to_string(::getpid()));
    std::unique_ptr<eng::Runtime> runtime;
};

// The largest state the game makes: 40 inventory rows, a full shop stock, a
// learned book and every stage key set.
void fill_full_state() {
    vm::save_fixture::full_state();
    while (vm::database().invencount < 40)
        vm::x_inventory_add(10007, "1:4|2:3|3:250|5:12|6:8|14:3:40|42:1:13|19:1", 60);
    for (int i = 0; i < 5; ++i) vm::x_shop_add(20009, "1:0|2:2|4:180|7:9|15:5:20", 55, 1, 0, 0);
}

void BM_SaveFullState(benchmark::State& state) {
    BenchRun run;
    fill_full_state();
    for (auto _ : state) benchmark::DoNotOptimize(vm::x_save("p0.dat"));
}
BENCHMARK(BM_SaveFullState)->Unit(benchmark::kMicrosecond);

void BM_LoadFullState(benchmark::State& state) {
    BenchRun run;
    fill_full_state();
    vm::x_save("p0.dat");
    for (auto _ : state) {
        state.PauseTiming();
        vm::save_fixture::new_game_state();
        state.ResumeTiming();
        benchmark::DoNotOptimize(vm::x_load("p0.dat"));
    }
}
BENCHMARK(BM_LoadFullState)->Unit(benchmark::kMicrosecond);

}  // namespace
