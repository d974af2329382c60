// The monsters' shots under the real renderer, in act 4 stage 6's second
// map: character 0, put down past a drill turret and a fire mage, takes the
// turret's drills and the mage's fireball, headless frame for frame; then
// the game clock stops so they hold, and the scene is drawn in a (virtual)
// display with the art the build drew and written to ranged_shots.png in the
// test's working folder (the build tree).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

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

class RangedScreenshot : public test::MoveShots {};

TEST_F(RangedScreenshot, TheTurretsDrillsAndAFireballInFlightInAnActFourMap) {
    eng::Runtime& run = launch(story_map_room(4, 6, 1), 0);
    sys_entity* player = this->player();
    ASSERT_NE(player, nullptr);
    // The carry-over puts the run's HP on the new actor a frame after the spawn.
    frames(1);
    // In the turret's line of fire and the mage's sight, able to take what comes.
    player->x = 1000;
    player->e_status_1[0] = player->e_status_1[1] = 1e6;

    ASSERT_TRUE(play_until(900, [&] {
        return in_view<pro_enemy_fireball>(run, player->x, 120) >= 1 &&
               in_view<pro_enemy_drill>(run, player->x, 0) >= 2;
    }));
    still_shot("ranged_shots.png");
}

}  // namespace
}  // namespace vm
