// Character 0's skills under the real renderer: Dark Gate's pull in act 1's
// first map, the monsters in the field thrown toward the gate while the
// circle shrinks, and Rapid Slash in mid-round as the character select's
// showcase plays it. Each runs headless frame for frame, then the game clock
// stops so the scene holds, and it is drawn in a (virtual) display with the
// art the build drew and written to a PNG in the test's working folder (the
// build tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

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
#include "game/effects/slash_trail.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

constexpr int kW = 853, kH = 480;
constexpr int kSkillDarkGate = 13;
constexpr int kTlDarkGate = 9, kTlRapidSlash = 10;

bool open_window(eng::sdl::GlWindow& window, std::string* error) {
    if (!eng::sdl::init_sdl(error)) return false;
    eng::sdl::WindowOptions wo;
    wo.w = kW, wo.h = kH;
    return window.open(wo, error);
}

TEST(SkillsScreenshot, DarkGatePullsTheMonstersInItsFieldTowardTheGate) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!open_window(window, &error))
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
    for (int f = 0; f < 60; ++f) game.frames(1);
    ASSERT_EQ(player->is_ground, 1);
    player->e_invincible = 1;
    player->e_direction = 1;
    player->e_status_1[3] = 100000;
    entity_skill_add(*player, kSkillDarkGate, 3, 0);
    for (const eng::Real dx : {150.0, 230.0, 300.0, 380.0}) {
        auto& m =
            *run.world.get<sys_entity>(re_entity_create(player->x + dx, player->y, 1002, 1, 0, -1));
        m.e_ai[0][0] = -1;  // it stands still
        m.e_direction = -1;
    }
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillDarkGate), 1);
    ASSERT_EQ(player->timeline_index, kTlDarkGate);
    // The gate opens at time 3; a few frames on, the pulled ones are in flight.
    for (int f = 0; f < 60 && player->timeline_position.value() < 3.5; ++f) game.frames(1);
    ASSERT_GE(player->timeline_position.value(), 3.5);
    game.frames(2);
    re_set_game_speed(0);
    test::snapshot_scene(run, window, kW, kH, "dark_gate_pull.png");
}

TEST(SkillsScreenshot, TheCharacterSelectShowsRapidSlashInMidRound) {
    std::string error;
    eng::sdl::GlWindow window;
    if (!open_window(window, &error))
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
