#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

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

// The developers' number entry in the window waits as long as the developer
// does; the frame after it measures its own work only, so the game does not
// catch the wait up. Closing the window while it asks ends the game.
TEST(WindowFrontend, TheNumberEntryWaitsOutsideTheFrameClockAndAClosedWindowQuits) {
    eng::Runtime run;
    auto frontend = eng::sdl::make_frontend();
    eng::PlatformOptions options;
    std::string error;
    if (!frontend->open(run, options, &error)) GTEST_SKIP() << "no window (" << error << ")";
    auto frame = [&] {
        ASSERT_TRUE(frontend->before_frame(run));
        run.frame();
        frontend->after_frame(run);
    };
    for (int i = 0; i < 3; ++i) frame();
    auto press = [](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    };
    std::thread developer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        press(SDLK_ESCAPE);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run.os.get_integer("Act", "3"), 3);
    developer.join();
    ASSERT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    frame();
    EXPECT_LT(run.last_frame_micros(), 300000u) << "the frame after the entry took its wait";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(run.os.get_integer("Stage", "2"), 2);
    EXPECT_TRUE(run.os.quit_requested());
}

}  // namespace
