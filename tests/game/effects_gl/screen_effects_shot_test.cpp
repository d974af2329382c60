// The fever overlay, a dark hole and lightning bolts in act 1's first map,
// and act 3's screen filter, under the real renderer: each scene played
// headless, then the game clock stopped so its effects hold, drawn with the
// art the build drew and written to a PNG in the test's working folder (the
// build tree), where docs/screenshots takes them from. And the distortion
// pass through the game's own shader: a neutral flex target leaves the
// scene as it is, a ripple pushes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/dark_hole_core.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/fever.h"
#include "game/effects/lightning_bolt.h"
#include "game/effects/rings.h"
#include "game/effects/ripple.h"
#include "game/effects/screen_passes.h"
#include "tests/game/effects/effect_thing.h"
#include "tests/game/effects_gl/gl_shot.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;
constexpr int kFeverKey = 32;

// Act `act`'s first map, entered straight by launch with character 0, on
// until the player stands in it.
class InAMap {
  public:
    explicit InAMap(int act) {
        test::GameRunOptions o;
        o.os.display = o.os.window = {kW, kH};
        o.launch = eng::Launch{story_map_room(act, 1, 0), 0};
        game_ = std::make_unique<test::GameRun>(o);
        game_->start();
        for (int n = 0; n < 600 && player() == nullptr; ++n) game_->frames(1);
        // The carry-over puts the run's HP, SP and fury on the new actor a
        // frame after the spawn.
        game_->frames(1);
    }
    eng::Runtime& run() { return game_->run(); }
    test::GameRun& game() { return *game_; }
    sys_entity* player() { return game_->run().world.get<sys_entity>(g2().player_id); }
    // The monsters stand still, so the scene stays the player's.
    void calm_monsters() {
        run().world.for_each<sys_entity>([](sys_entity& m) {
            if (m.t_id != 1) return;
            m.e_ai[0][0] = -1;
            m.e_ai_skill_count = 0;
        });
    }

  private:
    std::unique_ptr<test::GameRun> game_;
};

void shoot(eng::Runtime& run, const std::string& file) {
    test::GlShot shot(run, kW, kH);
    std::string error;
    if (!shot.open(&error)) GTEST_SKIP() << "no display for the renderer (" << error << ")";
    shot.write(file);
}

TEST(ScreenEffectsShot, FeverInActOnesFirstMap) {
    InAMap map(1);
    sys_entity* player = map.player();
    ASSERT_NE(player, nullptr);
    map.calm_monsters();
    player->e_status_1[5] = player->e_status_1[4];
    map.game().feed("0 key down " + std::to_string(kFeverKey) + "\n1 key up " +
                    std::to_string(kFeverKey) + "\n");
    map.game().frames(60);
    ASSERT_NE(map.run().world.first<sys_fever_obj>(), nullptr);
    re_set_game_speed(0);
    shoot(map.run(), "fever.png");
}

// As the dark-hole skill opens one 60 px ahead of the caster, with its
// shrinking purple ring, a few ticks in.
TEST(ScreenEffectsShot, ADarkHoleAheadOfThePlayer) {
    InAMap map(1);
    sys_entity* player = map.player();
    ASSERT_NE(player, nullptr);
    map.calm_monsters();
    const eng::Real ahead = player->x + 60 * player->e_direction, y = player->y - 10;
    map.run().world.create<eff_dark_hole_obj>(ahead, y);
    auto* circle = map.run().world.create<dark_circle_eff_obj>(ahead, y);
    circle->circle_size = 300;
    map.game().frames(5);
    re_set_game_speed(0);
    shoot(map.run(), "dark_hole.png");
}

// Three bolts as the lightning skill strikes: each from 40 px ahead of the
// caster toward a point 200 to 350 px further on.
TEST(ScreenEffectsShot, LightningBoltsAheadOfThePlayer) {
    InAMap map(1);
    sys_entity* player = map.player();
    ASSERT_NE(player, nullptr);
    map.calm_monsters();
    const eng::Real face = player->e_direction;
    const eng::Real offsets[][3] = {{-6, 4, 260}, {8, -7, 320}, {2, 9, 220}};
    for (const auto& o : offsets) {
        const eng::Real sx = player->x + 40 * face + o[0], sy = player->y - 40 + o[1];
        const eng::Real tx = sx + o[2] * face, ty = sy + o[1] * 3;
        auto* b = map.run().world.create<eff_lightning_bolt>(sx, sy);
        b->end_x = sx + eng::point_distance(sx, sy, tx, ty);
        b->end_y = sy;
        b->z = eng::point_direction(sx, sy, tx, ty);
        b->dx = b->end_x - b->x;
        b->dy = 0;
        b->event_user(0);
    }
    map.game().frames(2);
    re_set_game_speed(0);
    shoot(map.run(), "lightning_bolt.png");
}

// Act 3's blue dots and border over its first map, with its motes and blue
// light shafts drifting.
TEST(ScreenEffectsShot, ActThreesScreenFilter) {
    InAMap map(3);
    ASSERT_NE(map.player(), nullptr);
    map.calm_monsters();
    const sys_screenfilter* filter = map.run().world.first<sys_screenfilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->image_blend_filter, 1114116);
    map.game().frames(300);
    shoot(map.run(), "act3_filter.png");
}

// The distortion pass through the game's sha_ScreenFlex: with its flex
// target a uniform 8421504 grey the screen is the scene drawn straight; a
// ripple's push moves pixels around it.
TEST(ScreenEffectsShot, ANeutralFlexChangesNothingAndARipplePushes) {
    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    test::GameRun game(o);
    eng::Runtime& run = game.boot_to_empty_room();
    // A still scene: a backdrop over the whole view.
    test::effect_test_thing& backdrop = test::effect_thing(run, 0, 0);
    backdrop.sprite_index = run.assets.find_sprite("back_0_bg");
    ASSERT_GE(backdrop.sprite_index, 0);
    test::GlShot shot(run, kW, kH);
    std::string error;
    if (!shot.open(&error)) GTEST_SKIP() << "no display for the renderer (" << error << ")";
    const std::vector<std::uint8_t> straight = shot.frames(2);
    const auto differing = [&straight](const std::vector<std::uint8_t>& other) {
        int n = 0;
        for (std::size_t i = 0; i < straight.size() && i < other.size(); ++i)
            if (std::abs(static_cast<int>(other[i]) - static_cast<int>(straight[i])) > 2) ++n;
        return n;
    };
    g2().ripple_effect_check = 1;
    auto* pass = run.world.create<sys_postprocess>(0, 0);
    EXPECT_EQ(differing(shot.frames(2)), 0);

    const eng::View& v = run.rooms.view();
    auto* ripple = run.world.create<eff_ripple>(v.x + v.w / 2, v.y + v.h / 2);
    ripple->wave_xscale = ripple->wave_yscale = 4;
    ripple->wave_xspeed = ripple->wave_yspeed = 1;
    EXPECT_GT(differing(shot.frames(1)), 1000);
    run.world.destroy(pass->id());
}

}  // namespace
}  // namespace vm
