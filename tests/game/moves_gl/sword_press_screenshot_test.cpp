// Sword Press's impact under the real renderer, in act 1's first map:
// character 0 leaps from high up, dives and strikes the ground beside a
// monster that stands still; the impact's ground wave, flash, sparks, puffs
// and the shake run headless frame for frame, then the game clock stops so
// they hold, and the scene is drawn in a (virtual) display with the art the
// build drew and written to a PNG in the test's working folder (the build
// tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/core/rooms.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

constexpr int kSkillSwordPress = 5;
constexpr int kTlSwordPress = 20;

class SwordPressScreenshot : public test::MoveShots {};

TEST_F(SwordPressScreenshot, TheImpactsGroundWaveBesideAMonsterInAStageMap) {
    sys_entity* player = settled_player(story_map_room(1, 1, 0), 0);
    ASSERT_NE(player, nullptr);
    entity_skill_add(*player, kSkillSwordPress, 0, 0);
    standing_monster(*player, 150);

    // Up into the air.
    player->y = player->y - 160;
    frames(1);
    ASSERT_EQ(player->e_stand, 3);
    down_attack();
    play_until(3, [&] { return player->timeline_index == kTlSwordPress; });
    ASSERT_EQ(player->timeline_index, kTlSwordPress);
    // The impact runs in the frame after the dive's jump to 50; a few more
    // let its sparks and puffs spread.
    ASSERT_TRUE(play_until(300, [&] { return player->timeline_position.value() > 50; }));
    const sys_deter* wave = run().world.get<sys_deter>(player->deter_id[0]);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->d_trans_x_scale, 110);
    frames(3);
    still_shot("sword_press_impact.png");
}

}  // namespace
}  // namespace vm
