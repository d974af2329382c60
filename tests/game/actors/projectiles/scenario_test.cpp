#include <gtest/gtest.h>

#include "game/actors/actor_motion.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class ProjectileScenario : public ProjectileRoom {};

// A fire mage's fireball flies at character 0, who swings the first step of
// its combo as it comes near: the swing's box shoots it down, with no
// explosion. Once the character stands again a turret's drill flies at it,
// meets no swing and explodes on it.
TEST_F(ProjectileScenario, TheComboShootsDownAFireballAndADrillExplodesOnTheCharacter) {
    sys_entity& player = caster(600);
    sys_entity& mage = actor(1031, 1000, 1);
    sys_entity& turret = actor(1032, 1400, 1);
    mage.e_direction = turret.e_direction = -1;
    // Its standing loop fires a drill every cycle; here the test fires the one drill.
    re_timeline_reset(turret);
    const eng::Real hp = player.e_status_1[1];
    const pro_enemy_fireball& fireball = create_enemy_fireball(mage);
    const eng::InstId fireball_id = fireball.id();
    eng::InstId drill_id = eng::kNoone;

    int pressed = -1, shot_down = -1, launched = -1, exploded = -1;
    for (int f = 0; f < 400 && exploded < 0; ++f) {
        if (pressed < 0 && run.world.exists(fireball_id) && fireball.x - player.x < 200) {
            player.key_input_attack_pressed = 1;
            pressed = f;
        }
        if (shot_down >= 0 && launched < 0 && player.e_stand == 0) {
            drill_id = create_enemy_drill(turret).id();
            launched = f;
        }
        ticks(1);
        if (shot_down < 0 && !run.world.exists(fireball_id)) shot_down = f;
        if (launched >= 0 && exploded < 0 && !run.world.exists(drill_id)) exploded = f;
    }

    ASSERT_GE(pressed, 0);
    ASSERT_GT(shot_down, pressed);
    ASSERT_GT(launched, shot_down);
    ASSERT_GT(exploded, launched);
    // The fireball made no explosion; the drill's hit the character.
    EXPECT_TRUE(boxes_of(mage.id()).empty());
    ASSERT_EQ(boxes_of(turret.id()).size(), 1u);
    ticks(1);
    EXPECT_LT(player.e_status_1[1], hp);
    EXPECT_EQ(player.e_stand, 4);
}

}  // namespace
}  // namespace vm
