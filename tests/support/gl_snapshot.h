#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "tests/support/png_image.h"

namespace vm::test {

// For the renderer tests (folders *_gl): draws the run's current scene twice
// in the open window with the art the build drew next to the program (the
// build tree's app/assets, beside the test's working folder; placeholders
// without it), then writes the window as a PNG of w x h in the working
// folder, where docs/screenshots takes it from. The run draws into its
// recorder again afterwards.
inline void snapshot_scene(eng::Runtime& run, eng::sdl::GlWindow& window, int w, int h,
                           const std::string& file) {
    namespace fs = std::filesystem;
    std::string error;
    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_snapshot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path art = fs::current_path().parent_path() / "app" / "assets";
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), fs::exists(art / "sprites") ? art : dir,
                           VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(w, h);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(w, h);
    run.gfx.set_gui_size(w, h);
    for (int i = 0; i < 2; ++i) {
        run.frame();
        ASSERT_TRUE(r.end_frame());
    }
    int rw = 0, rh = 0;
    const auto rgba = r.read_window(&rw, &rh);
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(dir, ec);
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, rw, rh, &error)) << error;
    const test_support::PngImage img(file);
    EXPECT_EQ(img.w, w);
    EXPECT_EQ(img.h, h);
}

}  // namespace vm::test
