// Character 0's skills under the real renderer: Dark Gate's pull in act 1's
// first map, the monsters in the field thrown toward the gate while the
// circle shrinks; Moment Slash's burst over the darkened scene and Slash
// Rush mid-dash in the same map; and Rapid Slash in mid-round as the
// character select's showcase plays it. Each runs headless frame for frame,
// then the game clock stops so the scene holds, and it is drawn in a
// (virtual) display with the art the build drew and written to a PNG in the
// test's working folder (the build tree), where docs/screenshots takes it
// from.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/core/rooms.h"
#include "game/effects/screen_flash.h"
#include "game/effects/slash_trail.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

constexpr int kSkillDarkGate = 13, kSkillSlashRush = 16, kSkillMomentSlash = 18;
constexpr int kTlDarkGate = 9, kTlRapidSlash = 10, kTlSlashRush = 12, kTlMomentSlash = 14;

class SkillsScreenshot : public test::MoveShots {};

TEST_F(SkillsScreenshot, DarkGatePullsTheMonstersInItsFieldTowardTheGate) {
    sys_entity* player = armed_player(0, kSkillDarkGate, {150, 230, 300, 380});
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillDarkGate), 1);
    ASSERT_EQ(player->timeline_index, kTlDarkGate);
    // The gate opens at time 3; a few frames on, the pulled ones are in flight.
    ASSERT_TRUE(play_until(60, [&] { return player->timeline_position.value() >= 3.5; }));
    frames(2);
    still_shot("dark_gate_pull.png");
}

TEST_F(SkillsScreenshot, MomentSlashBurstsOverTheDarkenedScene) {
    sys_entity* player = armed_player(0, kSkillMomentSlash, {70, 130}, 250);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillMomentSlash), 1);
    ASSERT_EQ(player->timeline_index, kTlMomentSlash);
    // The burst stands at time 8; a few frames on, the flash has darkened the
    // world and the hit marks are out.
    ASSERT_TRUE(play_until(120, [&] { return player->timeline_position.value() >= 8; }));
    frames(2);
    const auto* flash = run().world.first<sys_screen_flash>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->draw_gui, 0);
    still_shot("moment_slash_burst.png");
}

TEST_F(SkillsScreenshot, SlashRushMidDash) {
    sys_entity* player = armed_player(0, kSkillSlashRush, {260, 340});
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(re_entity_skill_cast(*player, kSkillSlashRush), 1);
    ASSERT_EQ(player->timeline_index, kTlSlashRush);
    // The second dash (kind B) starts at time 7 and makes its box at 8.
    ASSERT_TRUE(play_until(120, [&] { return player->timeline_position.value() >= 8; }));
    frames(1);
    EXPECT_EQ(player->motion_blur, 1);
    still_shot("slash_rush_dash.png");
}

TEST_F(SkillsScreenshot, TheCharacterSelectShowsRapidSlashInMidRound) {
    eng::Runtime& run = launch_into(kRoomCharSelect, 0);
    sys_entity* showcase = nullptr;
    for (int f = 0; f < 400; ++f) {
        frames(1);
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
    still_shot("char_select_rapid_slash.png");
}

}  // namespace
}  // namespace vm
