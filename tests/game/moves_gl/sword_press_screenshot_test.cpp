// Sword Press's impact under the real renderer, in act 1's first map:
// character 0 leaps from high up, dives and strikes the ground beside a
// monster that stands still; the impact's ground wave, flash, sparks, puffs
// and the shake run headless frame for frame, then the game clock stops so
// they hold, and the scene is drawn in a (virtual) display with the art the
// build drew and written to a PNG in the test's working folder (the build
// tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 853, kH = 480;
constexpr int kSkillSwordPress = 5;
constexpr int kTlSwordPress = 20;

TEST(SwordPressScreenshot, TheImpactsGroundWaveBesideAMonsterInAStageMap) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    sys_entity* player = nullptr;
    for (int f = 0; f < 600 && player == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().player_id);
    }
    ASSERT_NE(player, nullptr);
    // Settled on the ground a while, the camera with it.
    for (int f = 0; f < 60; ++f) game.frames(1);
    ASSERT_EQ(player->is_ground, 1);
    player->e_invincible = 1;
    entity_skill_add(*player, kSkillSwordPress, 0, 0);
    auto& monster =
        *run.world.get<sys_entity>(re_entity_create(player->x + 150, player->y, 1002, 1, 0, -1));
    monster.e_ai[0][0] = -1;  // it stands still
    monster.e_direction = -1;

    // Up into the air.
    player->y = player->y - 160;
    game.frames(1);
    ASSERT_EQ(player->e_stand, 3);
    // The pad pushed down and the attack key tapped, as a player does.
    const auto* hud = run.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);
    const eng::Real pad_x = hud->stick_offset_x / hud->pad_ratio_x;
    const eng::Real pad_down = (hud->stick_offset_y + 40) / hud->pad_ratio_y;
    game.feed("0 touch down 0 " + std::to_string(pad_x) + " " + std::to_string(pad_down) +
              "\n0 key down 88\n1 key up 88\n2 touch up 0\n");
    for (int f = 0; f < 3 && player->timeline_index != kTlSwordPress; ++f) game.frames(1);
    ASSERT_EQ(player->timeline_index, kTlSwordPress);
    // The impact runs in the frame after the dive's jump to 50; a few more
    // let its sparks and puffs spread.
    for (int f = 0; f < 300 && !(player->timeline_position.value() > 50); ++f) game.frames(1);
    ASSERT_GT(player->timeline_position.value(), 50);
    const sys_deter* wave = run.world.get<sys_deter>(player->deter_id[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->d_trans_x_scale, 110);
    game.frames(3);
    re_set_game_speed(0);

    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_moves_gl_" + std::to_string(::getpid()));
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
    const std::string file = "sword_press_impact.png";
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
    const test_support::PngImage img(file);
    EXPECT_EQ(img.w, kW);
    EXPECT_EQ(img.h, kH);
}

}  // namespace
}  // namespace vm
