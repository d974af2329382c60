// A fight's effects under the real renderer: character 0's ground combo in
// act 1's first map, its slash trails and dust puffs, beside a monster put
// down mid-fight with its black ghosts and death dust. The fight runs
// headless frame for frame as the road's script plays it; then the game
// clock stops, so the effects hold, and the scene is drawn in a (virtual)
// display, with the art the build drew, and written to a PNG in the test's
// working folder (the build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/afterimage.h"
#include "game/effects/death_effects.h"
#include "game/effects/dust_puff.h"
#include "game/effects/slash_trail.h"
#include "tests/support/game_run.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 853, kH = 480;

std::string fight_script() {
    std::ifstream in(fs::path(VESMIRE_SOURCE_DIR) / "tests/game/road/map0_fight.input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

template <class T>
int count(const eng::Runtime& run) {
    return run.world.count(eng::type_of<T>());
}

// The monster of team 1 nearest to the player, with HP left.
sys_entity* nearest_monster(eng::Runtime& run, const sys_entity& player) {
    sys_entity* best = nullptr;
    run.world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.t_id != 1 || e.e_status_1[1] <= 0) return;
        if (best == nullptr || std::fabs(e.x - player.x) < std::fabs(best->x - player.x)) best = &e;
    });
    return best;
}

TEST(EffectsScreenshot, TheComboTrailsAndDustBesideADyingMonstersGhosts) {
    std::string error;
    if (!eng::sdl::init_sdl(&error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = kW, wo.h = kH;
    ASSERT_TRUE(window.open(wo, &error)) << error;

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    game.feed(fight_script());

    // Into the fight until a swing's trail and a puff show with a monster
    // close by; it falls, and the combo goes on a few frames while its
    // ghosts grow.
    sys_entity* player = nullptr;
    sys_entity* monster = nullptr;
    for (int f = 0; f < 1500 && monster == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().interface_id);
        if (player == nullptr || count<eff_trail_slash>(run) == 0 ||
            count<eff_dust_00_obj>(run) == 0)
            continue;
        sys_entity* near = nearest_monster(run, *player);
        if (near != nullptr && std::fabs(near->x - player->x) < 200) monster = near;
    }
    ASSERT_NE(monster, nullptr);
    const eng::InstId id = monster->id();
    monster->e_status_1[1] = 0;
    for (int f = 0; f < 60 && run.world.exists(id); ++f) game.frames(1);
    ASSERT_FALSE(run.world.exists(id));
    // On to a swing at its brightest while the ghosts still grow.
    const auto bright_trail = [&run] {
        bool any = false;
        run.world.for_each<eff_trail_slash>([&any](eff_trail_slash& t) {
            if (t.image_alpha > 0.6) any = true;
        });
        return any;
    };
    for (int f = 0; f < 12 && !bright_trail(); ++f) game.frames(1);
    re_set_game_speed(0);
    EXPECT_GT(count<eff_afterimage_obj>(run), 0);
    EXPECT_GT(count<eff_deathdust>(run), 0);
    EXPECT_GT(count<eff_trail_slash>(run) + count<eff_dust_00_obj>(run), 0);

    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_effects_gl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The art the build drew next to the program (the build tree's
    // app/assets, beside this test's working folder), else placeholders.
    const fs::path art = fs::current_path().parent_path() / "app" / "assets";
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), fs::exists(art / "sprites") ? art : dir,
                           VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kW, kH);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kW, kH);
    run.gfx.set_gui_size(kW, kH);
    for (int i = 0; i < 2; ++i) {
        run.frame();
        ASSERT_TRUE(r.end_frame());
    }
    int w = 0, h = 0;
    const auto rgba = r.read_window(&w, &h);
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(dir, ec);
    const std::string file = "effects_fight.png";
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
    const test_support::PngImage img(file);
    EXPECT_EQ(img.w, kW);
    EXPECT_EQ(img.h, kH);
}

}  // namespace
}  // namespace vm
