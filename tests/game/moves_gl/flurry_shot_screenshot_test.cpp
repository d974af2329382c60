// Flurry Shot's arrows under the real renderer, in act 1's first map:
// character 2 with the skill learned starts it by the pad pushed down and the
// attack key, then taps the key for each next arrow; once three arrows are
// out, two of them still in flight toward a monster standing still (the
// first may have struck it), the game clock stops so they hold,
// and the scene is drawn in a (virtual) display with the art the build drew
// and written to flurry_shot.png in the test's working folder (the build
// tree).
#include <gtest/gtest.h>

#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/core/rooms.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

constexpr int kSkillFlurryShot = 61;
constexpr int kTlFlurryShot = 58;

class FlurryShotScreenshot : public test::MoveShots {};

TEST_F(FlurryShotScreenshot, ThreeArrowsInFlightTowardAMonsterInAStageMap) {
    sys_entity* player = settled_player(story_map_room(1, 1, 0), 2);
    ASSERT_NE(player, nullptr);
    player->e_direction = 1;
    entity_skill_add(*player, kSkillFlurryShot, 0, 0);
    sys_entity& monster = standing_monster(*player, 420);
    monster.e_status_1[0] = monster.e_status_1[1] = 1e6;

    down_attack();
    play_until(3, [&] { return player->timeline_index == kTlFlurryShot; });
    ASSERT_EQ(player->timeline_index, kTlFlurryShot);
    // A tap every few frames keeps the flurry going.
    int out = 0, flying = 0;
    for (int f = 0; f < 200 && !(out >= 3 && flying >= 2); ++f) {
        if (f % 5 == 0) feed("0 key down 88\n1 key up 88\n");
        frames(1);
        out = flying = 0;
        run().world.for_each<pro_elf_arrow>([&](const pro_elf_arrow& a) {
            ++out;
            if (a.hit_check == 0) ++flying;
        });
    }
    ASSERT_GE(out, 3);
    ASSERT_GE(flying, 2);
    still_shot("flurry_shot.png");
}

}  // namespace
}  // namespace vm
