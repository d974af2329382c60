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

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/afterimage.h"
#include "game/effects/death_effects.h"
#include "game/effects/dust_puff.h"
#include "game/effects/slash_trail.h"
#include "tests/game/effects_gl/gl_shot.h"
#include "tests/support/game_run.h"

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

    test::GlShot shot(run, kW, kH);
    std::string error;
    if (!shot.open(&error)) GTEST_SKIP() << "no display for the renderer (" << error << ")";
    shot.write("effects_fight.png");
}

}  // namespace
}  // namespace vm
