#pragma once
// The window a drawing benchmark draws in: SDL started and the window open,
// or the benchmark marked skipped (no display, no GL) and false.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/platform.h"

namespace bench_window {

inline bool open(benchmark::State& state, eng::sdl::GlWindow& window,
                 const eng::sdl::WindowOptions& options) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return false;
    }
    if (!window.open(options, &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

}  // namespace bench_window
