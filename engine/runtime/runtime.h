#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/world/timeline.h"
#include "engine/world/world.h"

namespace eng {

struct RuntimeOptions {
    // Seed of the game generator at start; the game reseeds it itself later.
    std::uint64_t seed = 1;
};

// One run of the game: every subsystem of the engine and the frame loop.
// Creating a Runtime makes it the current one (rt()); destroying it restores
// the one that was current before. Tests make a fresh one per test.
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World world;
    Timelines timelines;
    Gfx gfx;
    // The game's generator (the one global one, reset for this run).
    Rng& rng;

    // Runs one frame in the platform's order (see frame()).
    void frame();
    // Runs up to n frames; stops early when the game quits.
    void run(int frames);

    std::int64_t frame_count() const { return frames_; }
    bool quit_requested() const { return quit_; }
    void game_end() { quit_ = true; }

    // While off, whole frames draw nothing; everything else runs.
    void set_draw_enabled(bool on) { draw_enabled_ = on; }
    bool draw_enabled() const { return draw_enabled_; }

private:
    Runtime* previous_ = nullptr;
    std::int64_t frames_ = 0;
    bool quit_ = false;
    bool draw_enabled_ = true;
};

// The current run. Calling it without one is a programming error and aborts.
Runtime& rt();
bool has_rt();

}  // namespace eng
