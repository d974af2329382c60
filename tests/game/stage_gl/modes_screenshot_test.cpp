// The challenge modes under the real renderer, with the art the build drew:
// a defence wave on its way to the stone (the stone's wide bar at the top,
// the guards beside it, the wave label) and a survival run just after its
// first wave change (the new wave's label, the crate of experience). Each
// run plays headless, its monsters put down by the road's quick-play step;
// then the game clock stops and the scene is drawn in a (virtual) display and
// written to a PNG in the test's working folder (the build tree), where
// docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/modes.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

// The monsters within `reach` of the player.
int monsters_near(eng::Runtime& run, eng::Real reach) {
    const auto* p = run.world.get<sys_entity>(g2().player_id);
    int n = 0;
    run.world.for_each<sys_entity>([&](const sys_entity& e) {
        n += p != nullptr && e.t_id == 1 && std::abs(e.x - p->x) < reach;
    });
    return n;
}

class ModesScreenshot : public test::SnapshotTest {
  protected:
    ModesScreenshot() : SnapshotTest(false) {}

    // Plays the mode room headless: quick play while `fight` says so, until
    // `ready`; then stops the game clock and draws the frame into `file`.
    void shoot(int room, const std::function<bool(eng::Runtime&, sys_mode_maneger&)>& fight,
               const std::function<bool(eng::Runtime&, sys_mode_maneger&)>& ready,
               const std::string& file) {
        eng::Runtime& run = launch_into(room, 0);
        sys_mode_maneger* mode = nullptr;
        bool done = false;
        for (int f = 0; f < 12000 && !done; ++f) {
            frames(1);
            mode = run.world.first<sys_mode_maneger>();
            if (mode == nullptr) continue;
            if (fight(run, *mode)) test::quick_play_step(run);
            done = ready(run, *mode);
        }
        ASSERT_TRUE(done);
        re_set_game_speed(0);
        shot(file);
    }
};

// Wave 1 is fought to its clear; wave 2's first monsters are left to reach
// the stone, whose bar shows once it is hit. The idle player is kept alive
// near the stone.
TEST_F(ModesScreenshot, ADefenceWaveHeadsForTheStoneAndItsGuards) {
    int since = -1;
    shoot(
        kRoomDefence,
        [](eng::Runtime& run, sys_mode_maneger& m) {
            if (auto* p = run.world.get<sys_entity>(g2().player_id)) {
                p->e_status_1[1] = p->e_status_1[0];
                if (m.wave == 2 && g2().record == 0)
                    p->x = static_cast<const sys_mode_defence&>(m).def_x - 60;
            }
            return m.wave < 2;
        },
        [&since](eng::Runtime&, sys_mode_maneger& m) {
            if (m.wave < 2 || g2().record != 1 || g2().stage_score[5][0] < 1) return false;
            return ++since >= 20;
        },
        "defence_wave.png");
}

// The 25th spawn began wave 2: its label, and its first monsters walking in.
TEST_F(ModesScreenshot, ASurvivalRunJustAfterItsFirstWaveChange) {
    int since = -1;
    shoot(
        kRoomSurvival, [](eng::Runtime&, sys_mode_maneger& m) { return m.wave < 2; },
        [&since](eng::Runtime& run, sys_mode_maneger& m) {
            if (m.wave < 2 || monsters_near(run, 300) < 2) return false;
            return ++since >= 10;
        },
        "survival_wave.png");
}

}  // namespace
}  // namespace vm
