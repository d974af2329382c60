#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/fever.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// Character 0 in act 1's first map with a full fever gauge presses fever
// (the space key). Struck down to 0 HP during the fever, it does not die;
// the fever runs out with the player on at least 1 HP, and from then on it
// can die as anyone does.
TEST(FeverScenario, CharacterZerosFeverInActOneEndsAndThenThePlayerCanDie) {
    test::GameRunOptions o;
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    test::GameRun game(o);
    game.start();
    eng::Runtime& run = game.run();
    for (int n = 0; n < 600 && g2().player_id == eng::kNoone; ++n) game.frames(1);
    // The carry-over puts the run's HP, SP and fury on the new actor a frame
    // after the spawn.
    game.frames(1);
    auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->e_id, 0);
    // The monsters stand still, so that only the test strikes the player.
    run.world.for_each<sys_entity>([](sys_entity& m) {
        if (m.t_id != 1) return;
        m.e_ai[0][0] = -1;
        m.e_ai_skill_count = 0;
    });

    auto& s = player->e_status_1;
    s[5] = s[4];
    game.feed("0 key down 32\n1 key up 32\n");
    game.frames(2);
    ASSERT_GE(player->e_buff[kBuffFever][0], 590);
    const sys_fever_obj* overlay = run.world.first<sys_fever_obj>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->creater_id, player->id());
    const auto* hud = run.world.get<sys_interface>(g2().sys_interface_id);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->fever, 0);

    s[1] = 0;
    int frames = 0;
    for (; player->e_buff[kBuffFever][0] != -1 && frames < 700; ++frames) {
        game.frames(1);
        ASSERT_EQ(run.world.get<sys_entity>(g2().player_id), player) << frames;
    }
    ASSERT_LT(frames, 700);
    EXPECT_GE(s[1], 1);

    s[1] = 0;
    const eng::InstId id = player->id();
    const sys_game* stage = run.world.first<sys_game>();
    ASSERT_NE(stage, nullptr);
    for (int n = 0; n < 30 && run.world.exists(id); ++n) game.frames(1);
    EXPECT_FALSE(run.world.exists(id));
    EXPECT_GT(stage->time[kTimerGameOver], 0);
}

}  // namespace
}  // namespace vm
