// Flurry Shot's arrows under the real renderer, in act 1's first map:
// character 2 with the skill learned starts it by the pad pushed down and the
// attack key, then taps the key for each next arrow; once three arrows are
// out, two of them still in flight toward a monster standing still (the
// first may have struck it), the game clock stops so they hold,
// and the scene is drawn in a (virtual) display with the art the build drew
// and written to flurry_shot.png in the test's working folder (the build
// tree).
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;
constexpr int kSkillFlurryShot = 61;
constexpr int kTlFlurryShot = 58;

TEST(FlurryShotScreenshot, ThreeArrowsInFlightTowardAMonsterInAStageMap) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(1, 1, 0), 2};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    sys_entity* player = nullptr;
    for (int f = 0; f < 600 && player == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().player_id);
    }
    ASSERT_NE(player, nullptr);
    for (int f = 0; f < 60; ++f) game.frames(1);
    ASSERT_EQ(player->is_ground, 1);
    player->e_invincible = 1;
    player->e_direction = 1;
    entity_skill_add(*player, kSkillFlurryShot, 0, 0);
    auto& monster =
        *run.world.get<sys_entity>(re_entity_create(player->x + 420, player->y, 1002, 1, 0, -1));
    monster.e_ai[0][0] = -1;  // it stands still
    monster.e_direction = -1;
    monster.e_status_1[0] = monster.e_status_1[1] = 1e6;

    // The pad pushed down and the attack key tapped, as a player does.
    const auto* hud = run.world.first<sys_interface>();
    ASSERT_NE(hud, nullptr);
    const eng::Real pad_x = hud->stick_offset_x / hud->pad_ratio_x;
    const eng::Real pad_down = (hud->stick_offset_y + 40) / hud->pad_ratio_y;
    game.feed("0 touch down 0 " + std::to_string(pad_x) + " " + std::to_string(pad_down) +
              "\n0 key down 88\n1 key up 88\n2 touch up 0\n");
    for (int f = 0; f < 3 && player->timeline_index != kTlFlurryShot; ++f) game.frames(1);
    ASSERT_EQ(player->timeline_index, kTlFlurryShot);
    // A tap every few frames keeps the flurry going.
    int out = 0, flying = 0;
    for (int f = 0; f < 200 && !(out >= 3 && flying >= 2); ++f) {
        if (f % 5 == 0) game.feed("0 key down 88\n1 key up 88\n");
        game.frames(1);
        out = flying = 0;
        run.world.for_each<pro_elf_arrow>([&](const pro_elf_arrow& a) {
            ++out;
            if (a.hit_check == 0) ++flying;
        });
    }
    ASSERT_GE(out, 3);
    ASSERT_GE(flying, 2);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "flurry_shot.png");
}

}  // namespace
}  // namespace vm
