#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "tests/support/png_image.h"

namespace vm::test {

// A run's frames drawn in a (virtual) display by the real renderer, with the
// art the build drew next to the program (the build tree's app/assets,
// beside the test's working folder; placeholders without it), and read back
// from the window. The run draws through the recorder again once it goes.
class GlShot {
  public:
    GlShot(eng::Runtime& run, int w, int h) : run_(run), w_(w), h_(h) {}
    GlShot(const GlShot&) = delete;
    GlShot& operator=(const GlShot&) = delete;
    ~GlShot() {
        if (renderer_ != nullptr) run_.gfx.set_backend(run_.recorder);
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
    }

    // False, with the reason, when there is no display to draw in.
    bool open(std::string* why) {
        if (!eng::sdl::init_sdl(why)) return false;
        eng::sdl::WindowOptions wo;
        wo.w = w_, wo.h = h_;
        if (!window_.open(wo, why)) return false;
        namespace fs = std::filesystem;
        scratch_ = fs::temp_directory_path() / ("vesmire_gl_shot_" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        const fs::path art = fs::current_path().parent_path() / "app" / "assets";
        renderer_ = std::make_unique<eng::sdl::GlRenderer>(
            run_.assets, run_.gfx.display(), fs::exists(art / "sprites") ? art : scratch_,
            VESMIRE_FONT_DIR);
        if (!renderer_->init(window_.gles(), why)) return false;
        renderer_->set_window_size(w_, h_);
        run_.gfx.set_backend(*renderer_);
        run_.gfx.resize_app_surface(w_, h_);
        run_.gfx.set_gui_size(w_, h_);
        return true;
    }

    // Runs the frames, each drawn, and answers the window's last image.
    std::vector<std::uint8_t> frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_.frame();
            EXPECT_TRUE(renderer_->end_frame());
        }
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba = renderer_->read_window(&w, &h);
        EXPECT_EQ(w, w_);
        EXPECT_EQ(h, h_);
        return rgba;
    }

    // The last image of the frames, written to the file and read back.
    void write(const std::string& file, int n = 2) {
        const std::vector<std::uint8_t> rgba = frames(n);
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png(file, rgba, w_, h_, &error)) << error;
        const test_support::PngImage img(file);
        EXPECT_EQ(img.w, w_);
        EXPECT_EQ(img.h, h_);
    }

  private:
    eng::Runtime& run_;
    int w_, h_;
    eng::sdl::GlWindow window_;
    std::unique_ptr<eng::sdl::GlRenderer> renderer_;
    std::filesystem::path scratch_;
};

}  // namespace vm::test
