// Character 0's skills under the real renderer: Dark Gate's pull in act 1's
// first map, the monsters in the field thrown toward the gate while the
// circle shrinks; Moment Slash's burst over the darkened scene and Slash
// Rush mid-dash in the same map; and Rapid Slash in mid-round as the
// character select's showcase plays it. Each runs headless frame for frame, then the game clock
// stops so the scene holds, and it is drawn in a (virtual) display with the
// art the build drew and written to a PNG in the test's working folder (the
// build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/screen_flash.h"
#include "game/effects/slash_trail.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;
constexpr int kSkillDarkGate = 13, kSkillSlashRush = 16, kSkillMomentSlash = 18;
constexpr int kTlDarkGate = 9, kTlRapidSlash = 10, kTlSlashRush = 12, kTlMomentSlash = 14;

// Act 1's first map, entered straight by launch, in the window's size.
test::GameRunOptions map0_options() {
    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    return o;
}

// The player on the ground in that map, `forward` px on from where it came
// in, facing right, unhurt and with SP to spare, with the skill at level 3
// and monsters standing still at the given distances ahead; null when it
// never came.
sys_entity* player_with(test::GameRun& game, eng::Runtime& run, int skill,
                        std::initializer_list<eng::Real> ahead, eng::Real forward = 0) {
    sys_entity* player = nullptr;
    for (int f = 0; f < 600 && player == nullptr; ++f) {
        game.frames(1);
        player = run.world.get<sys_entity>(g2().player_id);
    }
    if (player == nullptr) return nullptr;
    player->x += forward;
    for (int f = 0; f < 60; ++f) game.frames(1);
    EXPECT_EQ(player->is_ground, 1);
    player->e_invincible = 1;
    player->e_direction = 1;
    // MP for every cast, its maximum with it so that the gauge stays in its frame.
    player->e_status_1[2] = player->e_status_1[3] = 100000;
    entity_skill_add(*player, skill, 3, 0);
    for (const eng::Real dx : ahead) {
        auto& m =
            *run.world.get<sys_entity>(re_entity_create(player->x + dx, player->y, 1002, 1, 0, -1));
        m.e_ai[0][0] = -1;  // it stands still
        m.e_direction = -1;
    }
    return player;
}

TEST(SkillsScreenshot, DarkGatePullsTheMonstersInItsFieldTowardTheGate) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRun game(map0_options());
    eng::Runtime& run = game.start();
    sys_entity* player = player_with(game, run, kSkillDarkGate, {150, 230, 300, 380});
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillDarkGate), 1);
    ASSERT_EQ(player->timeline_index, kTlDarkGate);
    // The gate opens at time 3; a few frames on, the pulled ones are in flight.
    for (int f = 0; f < 60 && player->timeline_position.value() < 3.5; ++f) game.frames(1);
    ASSERT_GE(player->timeline_position.value(), 3.5);
    game.frames(2);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "dark_gate_pull.png");
}

TEST(SkillsScreenshot, MomentSlashBurstsOverTheDarkenedScene) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRun game(map0_options());
    eng::Runtime& run = game.start();
    sys_entity* player = player_with(game, run, kSkillMomentSlash, {70, 130}, 250);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillMomentSlash), 1);
    ASSERT_EQ(player->timeline_index, kTlMomentSlash);
    // The burst stands at time 8; a few frames on, the flash has darkened the
    // world and the hit marks are out.
    for (int f = 0; f < 120 && player->timeline_position.value() < 8; ++f) game.frames(1);
    ASSERT_GE(player->timeline_position.value(), 8);
    game.frames(2);
    const auto* flash = run.world.first<sys_screen_flash>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->draw_gui, 0);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "moment_slash_burst.png");
}

TEST(SkillsScreenshot, SlashRushMidDash) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRun game(map0_options());
    eng::Runtime& run = game.start();
    sys_entity* player = player_with(game, run, kSkillSlashRush, {260, 340});
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillSlashRush), 1);
    ASSERT_EQ(player->timeline_index, kTlSlashRush);
    // The second dash (kind B) starts at time 7 and makes its box at 8.
    for (int f = 0; f < 120 && player->timeline_position.value() < 8; ++f) game.frames(1);
    ASSERT_GE(player->timeline_position.value(), 8);
    game.frames(1);
    EXPECT_EQ(player->motion_blur, 1);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "slash_rush_dash.png");
}

TEST(SkillsScreenshot, TheCharacterSelectShowsRapidSlashInMidRound) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions o;
    o.os.display = o.os.window = {kW, kH};
    o.launch = eng::Launch{kRoomCharSelect, 0};
    test::GameRun game(o);
    eng::Runtime& run = game.start();
    sys_entity* showcase = nullptr;
    for (int f = 0; f < 400; ++f) {
        game.frames(1);
        showcase = run.world.first<sys_entity>();
        if (showcase != nullptr && showcase->timeline_index == kTlRapidSlash &&
            showcase->timeline_position.value() >= 9)
            break;
    }
    ASSERT_NE(showcase, nullptr);
    ASSERT_EQ(showcase->timeline_index, kTlRapidSlash);
    // The round's blue trail.
    const auto* trail = run.world.get<eff_trail_slash>(showcase->j_temp);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->image_blend_0, 14860376);
    EXPECT_EQ(trail->slash_index_2, 253);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "char_select_rapid_slash.png");
}

}  // namespace
}  // namespace vm
