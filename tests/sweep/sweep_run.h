#pragma once

#include <cstdint>
#include <string>

#include "tests/sweep/sweep_fixture.h"

namespace vm::sweep {

struct RunLimits {
    int max_frames = 60 * 60 * 15;  // game frames of one run
    int stuck_frames = 60 * 120;    // no progress this long: stuck
};

// What one run did. `outcome` is "cleared", "lost", "stuck" or "timeout"
// from the run itself; the driver adds "killed" (past its wall-clock limit)
// and "crashed" (the run's process died).
struct RunRow {
    RunPlan plan;
    std::string outcome = "timeout";
    int frames = 0;  // game frames played, from the launch to the end
    int deaths = 0, revives = 0, kills = 0;
    std::int64_t gold = 0, exp = 0;  // gained in the run (spending not counted)
    int end_room = -1;
    int wave = -1;  // the story wave, or the mode's wave, at the end
    double mean_frame_us = 0, max_frame_us = 0;
    double wall_seconds = 0;
    std::string why;          // one line when not cleared
    std::string last_inputs;  // the last seconds' input changes, when stuck or out of time
};

// Boots the game on a fresh data folder straight into the run's room (as
// the stage info window starts it), sets the save up as the fixture says,
// and lets the stage bot play by input alone, one frame at a time, until
// the game leaves the room: a story map is cleared when its clear was
// counted before it was left (through the exit portal, or the result
// screen on a stage's last map), lost when it was left without; a mode run
// always ends lost, the wave it reached telling how far it came.
RunRow play_run(const RunPlan& plan, const RunLimits& limits);

// The CSV header and one row (fields quoted where they need it).
std::string csv_header();
std::string csv_row(const RunRow& row);

}  // namespace vm::sweep
