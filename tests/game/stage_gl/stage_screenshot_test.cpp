// A stage as a player meets it, under the real renderer with the art the
// build drew: act 1's first map mid-fight and with its HUD busy, character
// 1's combo, a gate closed on its wave, a pet, the first map of acts 2 and 4,
// the boss of act 1 stage 1, the pause, the game-over banner and the revive
// offer, the result with its reward cards, and each challenge mode's loss.
// Each is played headless and drawn in a (virtual) display into a PNG in the
// test's working folder (the build tree), where docs/screenshots takes it
// from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/pet.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage/wave_gate.h"
#include "game/widgets/popup.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

class StageShots : public test::SnapshotTest {
  protected:
    sys_entity* player() { return run().world.get<sys_entity>(g2().player_id); }
    // The monsters standing within `reach` of the player.
    int monsters_near(eng::Real reach) {
        const sys_entity* p = player();
        int n = 0;
        run().world.for_each<sys_entity>([&](const sys_entity& e) {
            n += p != nullptr && e.t_id == 1 && e.e_status_1[1] > 0 && std::abs(e.x - p->x) < reach;
        });
        return n;
    }
    // The fight of the road's script: the right arrow held, the attack key
    // tapped every ten frames, for `n` frames, the last ten of them drawn
    // when the picture follows.
    void fight(int n, bool drawn_tail = true) {
        run().input.key_down(g2().key_right);
        for (int f = 0; f < n; f += 10) {
            const bool drawn = drawn_tail && f + 10 >= n;
            run().input.key_down(g2().key_attack);
            drawn ? frames(2) : wait(2);
            run().input.key_up(g2().key_attack);
            drawn ? frames(8) : wait(8);
        }
        run().input.key_up(g2().key_right);
    }
    // Quick play until `done` holds.
    template <class Done>
    bool quick_play_until(int limit, Done done) {
        return frames_until(limit, [&] {
            if (done()) return true;
            test::quick_play_step(run());
            return false;
        });
    }
    // The player's death: the game-over banner risen, then whatever follows.
    void die() {
        ASSERT_NE(player(), nullptr);
        player()->e_status_1[1] = 0;
        ASSERT_TRUE(frames_until(600, [&] { return run().world.exists_type<sys_gameover_obj>(); }));
        frames(50);
    }
};

TEST_F(StageShots, TheFirstMapsFightItsHudAndCharacterOnesCombo) {
    launch(story_map_room(1, 1, 0), 0);
    fight(120);
    shot("map0_fight.png");
    fight(120);
    shot("map0_hud.png");

    launch(story_map_room(1, 1, 0), 1);
    fight(200);
    shot("pc1_combo.png");
}

// The road's fight walks up to the first gate, still closed on its wave.
TEST_F(StageShots, AGateHoldsThePlayerBeforeItsWave) {
    launch(story_map_room(1, 1, 0), 0);
    const auto gate_near = [&] {
        bool near = false;
        run().world.for_each<parent_wave_gate>([&](const parent_wave_gate& g) {
            near = near || (g.gate_state == 0 && std::abs(g.x - player()->x) < 320);
        });
        return near;
    };
    for (int f = 0; f < 3000 && !gate_near(); f += 10) fight(10, false);
    ASSERT_TRUE(gate_near());
    fight(30);
    shot("stage_gate.png");
}

TEST_F(StageShots, TheFirstMapOfActsTwoAndFour) {
    for (const int act : {2, 4}) {
        launch(story_map_room(act, 1, 0), 0);
        fight(150);
        shot("act" + std::to_string(act) + "_stage.png");
    }
}

// An equipped pet floats after the player through the fight.
TEST_F(StageShots, APetFollowsThePlayer) {
    launch(story_map_room(1, 1, 0), 0);
    ASSERT_NE(re_pet_create(g2().player_id, 0, 30000), 0);
    fight(120);
    shot("pet.png");
}

TEST_F(StageShots, TheBossOfTheFirstStage) {
    launch(story_map_room(1, 1, 2), 0);
    bool boss = false;
    ASSERT_TRUE(quick_play_until(12000, [&] {
        run().world.for_each<sys_entity>(
            [&](const sys_entity& e) { boss = boss || (e.is_boss > 0 && e.e_status_1[1] > 0); });
        return boss;
    }));
    // Walk up to it and fight.
    for (int f = 0; f < 900 && monsters_near(160) == 0; f += 10) fight(10, false);
    fight(60);
    shot("boss_fight.png");
}

TEST_F(StageShots, ThePauseTheGameOverAndTheReviveOffer) {
    launch(story_map_room(1, 1, 0), 0);
    wait(150);
    re_sys_pause_call(1);
    frames(30);
    shot("pause.png");
    re_sys_pause_call(0);
    frames(10);

    sv_set(sv_gold, 100000);
    die();
    shot("game_over.png");
    ASSERT_TRUE(frames_until(900, [&] { return run().world.exists_type<sys_revive_obj>(); }));
    frames(20);
    shot("revive_offer.png");
}

TEST_F(StageShots, TheResultAndItsRewardCards) {
    launch(story_map_room(1, 1, 2), 0);
    const sys_result_obj* result = nullptr;
    ASSERT_TRUE(quick_play_until(20000, [&] {
        result = run().world.first<sys_result_obj>();
        return result != nullptr && result->score_phase == 3;
    }));
    frames(30);
    shot("result.png");
    tap(result->button_reward[1]);
    wait(80);
    frames(10);
    shot("result_card.png");
}

TEST_F(StageShots, EachModesLoss) {
    // Defence: the stone falls.
    launch(kRoomDefence, 0);
    wait(300);
    auto* defence = run().world.first<sys_mode_defence>();
    ASSERT_NE(defence, nullptr);
    auto* stone = run().world.get<sys_entity>(defence->def_id);
    ASSERT_NE(stone, nullptr);
    stone->e_status_1[1] = 0;
    ASSERT_TRUE(frames_until(600, [&] { return run().world.exists_type<sys_gameover_obj>(); }));
    frames(50);
    shot("defence_loss.png");

    // Survival: the player falls; the result follows the banner.
    launch(kRoomSurvival, 0);
    wait(300);
    die();
    shot("survival_loss.png");
    const sys_result_obj* result = nullptr;
    ASSERT_TRUE(frames_until(2400, [&] {
        result = run().world.first<sys_result_obj>();
        return result != nullptr && result->score_phase == 4;
    }));
    wait(80);
    frames(10);
    shot("mode_result.png");
}

}  // namespace
}  // namespace vm
