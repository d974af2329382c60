#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/options.h"
#include "engine/runtime/program.h"
#include "engine/runtime/runtime.h"

namespace {

// The start-up seeds the game's generator from the date: a window that kept
// the headless runner's fixed date would deal the same numbers every session.
TEST(WindowFrontend, AWindowRunsOnTheRealCalendarSoSessionsDoNotReplayTheSeed) {
    eng::Runtime run;
    const auto fixed = run.os.now();
    auto frontend = eng::sdl::make_frontend();
    eng::PlatformOptions options;
    std::string error;
    if (!frontend->open(run, options, &error)) GTEST_SKIP() << "no window (" << error << ")";
    const auto real = eng::from_unix_seconds(static_cast<std::int64_t>(
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    const auto now = run.os.now();
    EXPECT_EQ(now.year, real.year);
    EXPECT_EQ(now.month, real.month);
    EXPECT_EQ(now.day, real.day);
    EXPECT_NEAR(run.os.now_number(), static_cast<double>(eng::to_unix_seconds(real)), 5.0);
    EXPECT_NE(eng::to_unix_seconds(now), eng::to_unix_seconds(fixed));
}

}  // namespace
