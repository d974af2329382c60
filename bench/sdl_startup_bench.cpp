// The program from its command line to its first frame shown in a window,
// as a player starts it: the options, SDL, the window and its GL context,
// the renderer's shaders, the game's registration, the start-up in room 0
// and the frame that enters the logo room, drawn and put on the display,
// with the generated art and sounds. Each start is a first one (no save).
// Needs a display (Xvfb with Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_startup_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/options.h"
#include "engine/runtime/program.h"
#include "game/startup/game.h"

namespace {

namespace fs = std::filesystem;

void BM_WindowStartToFirstFrame(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_window_start_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::GameInfo game = vm::game_info();
    game.asset_dir = fs::path(VESMIRE_ART_DIR).parent_path();
    const std::vector<std::string> args = {"--frames", "1", "--data-dir", dir.string()};
    std::FILE* sink = std::tmpfile();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(dir / "p0.dat");
        state.ResumeTiming();
        if (eng::run_program(args, vm::game_register, eng::sdl::make_frontend, game, sink, sink) !=
            0) {
            state.SkipWithError("the program did not start in a window");
            break;
        }
    }
    std::fclose(sink);
    fs::remove_all(dir);
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
