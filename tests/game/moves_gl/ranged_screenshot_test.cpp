// The monsters' shots under the real renderer, in act 4 stage 6's second
// map: character 0, put down past a drill turret and a fire mage, takes the
// turret's drills and the mage's fireball, headless frame for frame; then
// the game clock stops so they hold, and the scene is drawn in a (virtual)
// display with the art the build drew and written to ranged_shots.png in the
// test's working folder (the build tree).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;

// Shots of the type within the view around x, at least `from` px from the
// one who fired them.
template <class T>
int in_view(eng::Runtime& run, eng::Real x, eng::Real from) {
    int n = 0;
    run.world.for_each<T>([&](const T& p) {
        const auto* shooter = run.world.get(p.creater_id);
        const bool away = shooter == nullptr || std::abs(p.x - shooter->x) >= from;
        if (std::abs(p.x - x) < 380 && away) ++n;
    });
    return n;
}

TEST(RangedScreenshot, TheTurretsDrillsAndAFireballInFlightInAnActFourMap) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(4, 6, 1), 0};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    sys_entity* player = nullptr;
    for (int f = 0; f < 600 && player == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().player_id);
    }
    ASSERT_NE(player, nullptr);
    // The carry-over puts the run's HP on the new actor a frame after the spawn.
    game.frames(1);
    // In the turret's line of fire and the mage's sight, able to take what comes.
    player->x = 1000;
    player->e_status_1[0] = player->e_status_1[1] = 1e6;

    bool ready = false;
    for (int f = 0; f < 900 && !ready; ++f) {
        game.frames(1);
        ready = in_view<pro_enemy_fireball>(run, player->x, 120) >= 1 &&
                in_view<pro_enemy_drill>(run, player->x, 0) >= 2;
    }
    ASSERT_TRUE(ready);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "ranged_shots.png");
}

}  // namespace
}  // namespace vm
