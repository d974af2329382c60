// A window run on a machine without a display: SDL would fall back to a
// driver that shows nothing, and the run would go on unseen for ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/program.h"

namespace {

TEST(NoDisplay, AWindowRunWithoutADisplayEndsWithCodeOneAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string dir =
        (std::filesystem::temp_directory_path() / "vesmire_no_display_test").string();
    EXPECT_EXIT(
        {
            for (const char* v : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(v);
            std::exit(eng::run_program({"--frames", "1", "--data-dir", dir}, {},
                                       eng::sdl::make_frontend));
        },
        testing::ExitedWithCode(1), "vesmire: no display");
    std::filesystem::remove_all(dir);
}

}  // namespace
