#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"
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

// Opens the renderer's window of w x h; false, with the reason, where there
// is no display to draw in.
inline bool open_snapshot_window(eng::sdl::GlWindow& window, int w, int h, std::string* why) {
    if (!eng::sdl::init_sdl(why)) return false;
    eng::sdl::WindowOptions wo;
    wo.w = w, wo.h = h;
    return window.open(wo, why);
}

// A run on a display (and window) of w x h: launched straight into a room
// with a character, as the program's --room and --character do, or without
// a launch through the logo and the title as a player starts.
inline GameRunOptions snapshot_options(int w, int h, std::optional<eng::Launch> launch = {}) {
    GameRunOptions o;
    o.os.display = o.os.window = {w, h};
    o.launch = launch;
    return o;
}

// The screenshot tests' fixture: one game run at a time on a display of kW x
// kH, drawn in the renderer's window for its whole life (so that screens
// measure their texts with the real fonts) with the art the build drew next
// to the program (the build tree's app/assets, beside the test's working
// folder; placeholders without it). A fixture made with `live` false plays
// its scenes headless instead, through the run's recorder, and draws each in
// the window only for its picture (snapshot_scene), as the fights and effects
// are taken. The test skips, saying why, where there is no display.
class SnapshotTest : public ::testing::Test {
  protected:
    static constexpr int kW = 853, kH = 480;

    explicit SnapshotTest(bool live = true) : live_(live) {}

    // The runs started from here on are a developer build's (its tools
    // registered).
    bool developer_build = false;

    void SetUp() override {
        std::string error;
        if (!open_snapshot_window(window_, kW, kH, &error))
            GTEST_SKIP() << "no display for the renderer (" << error << ")";
    }
    void TearDown() override {
        end_run();
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
    }

    // A fresh game on a first start, in the logo room.
    eng::Runtime& boot() {
        start(std::nullopt);
        frames(1);
        return run();
    }
    // A fresh game with the character current and owned, in the room (its
    // creation has run).
    eng::Runtime& boot_to(int room, int character) {
        boot();
        sv_set(sv_char_block(character) + cb_owned, 1);
        x_set_character(character);
        run().rooms.goto_room(room);
        frames(1);
        EXPECT_EQ(run().rooms.current(), room);
        return run();
    }
    // A fresh game launched into the room with the character, as the
    // program's --room and --character do, before its first frame.
    eng::Runtime& launch_into(int room, int character) {
        start(eng::Launch{room, character});
        return run();
    }
    // A fresh game launched into a stage room with the character, as the
    // program's --room and --character do, played until the player's actor
    // stands there.
    eng::Runtime& launch(int room, int character) {
        launch_into(room, character);
        frames_until(600, [&] {
            return run().rooms.current() == room &&
                   run().world.get<sys_entity>(g2().player_id) != nullptr;
        });
        EXPECT_EQ(run().rooms.current(), room);
        EXPECT_NE(run().world.get<sys_entity>(g2().player_id), nullptr);
        return run();
    }

    eng::Runtime& run() { return game_->run(); }
    // Scripted input for the frames to come, as GameRun::feed takes it.
    void feed(std::string_view script) { game_->feed(script); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            run().frame();
            if (renderer_) renderer_->end_frame();
        }
    }
    // Runs frames undrawn until `done` holds, at most `limit`, to keep the
    // waits short; answers whether it did.
    template <class Done>
    bool frames_until(int limit, Done done) {
        run().set_draw_enabled(false);
        bool held = done();
        for (int f = 0; f < limit && !held; ++f) {
            run().frame();
            held = done();
        }
        run().set_draw_enabled(true);
        return held;
    }
    void wait(int n) {
        frames_until(n, [] { return false; });
    }
    // A touch on the widget where it is drawn, held for a frame.
    void tap(eng::InstId widget) {
        frames(1);  // widgets place themselves as they draw
        const ZuiWidget* w = zui_get(widget);
        ASSERT_NE(w, nullptr) << "no widget " << widget;
        tap_at(w->__dx, w->__dy);
    }
    void tap_at(eng::Real x, eng::Real y) {
        frames(1);
        run().input.touch_down(0, x, y);
        frames(1);
        run().input.touch_up(0);
        frames(1);
    }

    // The next frame as drawn (headless: the next two, in a renderer made for
    // them), written into the file in the working folder.
    void shot(const std::string& file) {
        if (!live_) {
            snapshot_scene(run(), window_, kW, kH, file);
            return;
        }
        frames(1);
        int w = 0, h = 0;
        const auto rgba = renderer_->read_window(&w, &h);
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
        const test_support::PngImage img(file);
        EXPECT_EQ(img.w, kW);
        EXPECT_EQ(img.h, kH);
    }

  private:
    void start(std::optional<eng::Launch> launch) {
        end_run();
        GameRunOptions o = snapshot_options(kW, kH, launch);
        o.developer_build = developer_build;
        game_ = std::make_unique<GameRun>(o);
        eng::Runtime& r = game_->start();
        if (!live_) return;
        namespace fs = std::filesystem;
        const fs::path art = fs::current_path().parent_path() / "app" / "assets";
        if (!fs::exists(art / "sprites") && scratch_.empty()) {
            scratch_ =
                fs::temp_directory_path() / ("vesmire_snapshot_" + std::to_string(::getpid()));
            fs::create_directories(scratch_);
        }
        renderer_ = std::make_unique<eng::sdl::GlRenderer>(
            r.assets, r.gfx.display(), scratch_.empty() ? art : scratch_, VESMIRE_FONT_DIR);
        std::string error;
        ASSERT_TRUE(renderer_->init(window_.gles(), &error)) << error;
        renderer_->set_window_size(kW, kH);
        r.gfx.set_backend(*renderer_);
        r.gfx.resize_app_surface(kW, kH);
        r.gfx.set_gui_size(kW, kH);
    }
    // The run draws through its recorder again before its renderer goes.
    void end_run() {
        if (game_ && renderer_) game_->run().gfx.set_backend(game_->run().recorder);
        renderer_.reset();
        game_.reset();
    }

    bool live_;
    eng::sdl::GlWindow window_;
    std::filesystem::path scratch_;
    std::unique_ptr<GameRun> game_;
    std::unique_ptr<eng::sdl::GlRenderer> renderer_;
};

}  // namespace vm::test
