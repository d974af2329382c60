#include <gtest/gtest.h>

#include <cmath>

#include "game/data/motion_table.h"
#include "game/moves/timeline_registry.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class MonsterScenario : public MoveRoom {};

// A monster of type 1002 300 px from the player on one floor: its first
// search finds the player, the chase walks it into reach, its strike hurts
// the player, and the player's first combo step, pressed once it stands
// again, puts the monster into its hurt pose.
TEST_F(MonsterScenario, AMonsterFindsThePlayerWalksToItStrikesAndIsHurtBack) {
    sys_entity& player = fighter(400);
    sys_entity& monster = actor(1002, 700, 1);
    monster.e_direction = -1;
    const int attack = find_move_timeline("e_entity_attack_tl");
    const int hurt = find_move_timeline("e_entity_hurt_tl");
    const eng::Real player_hp = player.e_status_1[1];
    const eng::Real monster_hp = monster.e_status_1[1];

    int found = -1, walked = -1, struck = -1, player_hurt = -1, pressed = -1, hurt_back = -1;
    for (int f = 0; f < 600 && hurt_back < 0; ++f) {
        // Once hurt and back on its feet, the player answers with one press.
        if (player_hurt >= 0 && pressed < 0 && player.e_stand == 0) {
            player.key_input_attack_pressed = 1;
            pressed = f;
        }
        game.frames(1);
        if (found < 0 && monster.e_ai_stand == 2 && monster.enemy_near == player.id()) found = f;
        if (walked < 0 && monster.x < 690) walked = f;
        if (struck < 0 && monster.timeline_index == attack) struck = f;
        if (player_hurt < 0 && player.e_status_1[1] < player_hp && player.e_stand == 4)
            player_hurt = f;
        if (pressed >= 0 && monster.e_status_1[1] < monster_hp && monster.e_stand == 4)
            hurt_back = f;
    }

    // The first search ends the monster's second game tick.
    EXPECT_LE(found, 1);
    EXPECT_GT(walked, found);
    EXPECT_GT(struck, walked);
    EXPECT_GT(player_hurt, struck);
    EXPECT_GT(pressed, player_hurt);
    ASSERT_GT(hurt_back, pressed);
    // The monster stands within reach of the player, in its hurt pose.
    EXPECT_LE(std::abs(monster.x - player.x), 154 + 12);
    EXPECT_EQ(monster.timeline_index, hurt);
    EXPECT_EQ(monster.sprite_index, monster.e_sprite.row(motion::kHurt).sprite);
    // Being hurt, it chases its attacker.
    EXPECT_EQ(monster.e_ai_stand, 2);
    EXPECT_EQ(monster.enemy_near, player.id());
}

}  // namespace
}  // namespace vm
