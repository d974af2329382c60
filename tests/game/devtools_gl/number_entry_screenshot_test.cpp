// The developers' number entry in the game's window: in a developer build's
// run of act 1's first map, Page Up's statistics run asks for its act, stage
// and difficulty through the window's entry, drawn by the renderer over the
// stage. The test types as a developer would, by SDL's own key and text
// events, and the run goes where the answers say.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/integer_entry.h"
#include "engine/backend/sdl/os_services.h"
#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;

SDL_Event typed(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, s, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event pressed(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    return e;
}

TEST(NumberEntryScreenshot, PageUpsStatisticsRunAsksOverTheStage) {
    namespace fs = std::filesystem;
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";
    test::GameRunOptions o =
        test::snapshot_options(kW, kH, eng::Launch{story_map_room(1, 1, 0), 0});
    o.developer_build = true;
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    for (int f = 0; f < 600 && run.world.get<sys_entity>(g2().player_id) == nullptr; ++f)
        game.frames(1);
    ASSERT_NE(run.world.get<sys_entity>(g2().player_id), nullptr);
    game.frames(90);

    const fs::path art = fs::current_path().parent_path() / "app" / "assets";
    const fs::path scratch =
        fs::temp_directory_path() / ("vesmire_entry_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(),
                           fs::exists(art / "sprites") ? art : scratch, VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kW, kH);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kW, kH);
    run.gfx.set_gui_size(kW, kH);
    auto frame = [&] {
        run.frame();
        r.end_frame();
    };
    for (int i = 0; i < 2; ++i) frame();
    int w = 0, h = 0;
    const std::vector<std::uint8_t> stage = r.read_window(&w, &h);

    // The developer at the keyboard: one batch of keys for each wait of the
    // entry. Act 2 (typed over the default 1), then the defaults.
    std::deque<std::vector<SDL_Event>> keys = {{pressed(SDLK_BACKSPACE), typed("2")},
                                               {pressed(SDLK_RETURN)},
                                               {pressed(SDLK_RETURN)},
                                               {pressed(SDLK_RETURN)}};
    std::vector<std::uint8_t> shot;
    int sw = 0, sh = 0;
    eng::sdl::InputFeeder feeder;
    eng::sdl::SdlOs os(window.window(), feeder, run.os.settings().links);
    os.set_entry({[&](const eng::sdl::EntryPicture& p) {
                      eng::sdl::draw_entry(r, kW, kH, p);
                      if (p.prompt == "Act" && p.text == "2" && shot.empty())
                          shot = r.read_window(&sw, &sh);
                  },
                  [&] {
                      ASSERT_FALSE(keys.empty()) << "the entry asks more than the run should";
                      for (SDL_Event& e : keys.front()) SDL_PushEvent(&e);
                      keys.pop_front();
                  }},
                 [] { ADD_FAILURE() << "no quit was asked for"; });
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    run.os.set_services(&os);
    game.feed("0 key down 33\n1 key up 33\n");
    for (int i = 0; i < 3; ++i) frame();
    run.os.set_services(nullptr);
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(scratch, ec);

    EXPECT_TRUE(keys.empty());
    const auto& calls = run.os.calls();
    for (const char* line :
         {"get_integer Act = 2", "get_integer Stage = 1", "get_integer Difficulty = 0"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), line), calls.end()) << line;
    EXPECT_EQ(g2().stage_difficulty, 0);
    bool there = false;
    for (int f = 0; f < 300 && !there; ++f) {
        game.frames(1);
        there = run.rooms.current() == story_map_room(2, 1, 0);
    }
    EXPECT_TRUE(there) << "the run goes to act 2's first map";

    ASSERT_FALSE(shot.empty());
    ASSERT_EQ(shot.size(), stage.size());
    // The stage stays as it was drawn around the box; the box covers the middle.
    auto pixel = [&](const std::vector<std::uint8_t>& px, int x, int y) {
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x)) *
                       4;
        return std::vector<std::uint8_t>(px.begin() + i, px.begin() + i + 3);
    };
    for (const auto& [x, y] : {std::pair{4, 4}, {kW - 5, 8}, {kW / 2, 20}, {20, kH - 5}})
        EXPECT_EQ(pixel(shot, x, y), pixel(stage, x, y)) << x << ", " << y;
    EXPECT_EQ(pixel(shot, kW / 2, kH / 2 - 30), (std::vector<std::uint8_t>{28, 32, 44}))
        << "the box's top margin";
    ASSERT_TRUE(eng::sdl::write_png("number_entry.png", shot, sw, sh, &error)) << error;
    const test_support::PngImage img("number_entry.png");
    EXPECT_EQ(img.w, kW);
    EXPECT_EQ(img.h, kH);
}

}  // namespace
}  // namespace vm
