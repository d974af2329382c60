// The result screen over a stage under the real renderer: it draws above
// the stage, the player's actor standing behind its middle card included.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/result.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

class ResultScreenshot : public test::SnapshotTest {
  protected:
    ResultScreenshot() : SnapshotTest(false) {}
};

TEST_F(ResultScreenshot, TheResultDrawsAboveTheStageAndThePlayersActor) {
    eng::Runtime& run = launch_into(story_map_room(1, 1, 0), 0);
    for (int f = 0; f < 400 && run.rooms.current() != story_map_room(1, 1, 0); ++f) frames(1);
    frames(120);
    // The map's monsters go, so that no hit on the player tints the picture.
    run.world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.id() != g2().player_id) run.world.destroy(e.id());
    });
    re_sys_result_call(1, 1);
    frames(400);
    // The actor stands where the middle card is drawn.
    auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    const eng::View& v = run.rooms.view();
    player->x = v.x + v.w / 2;
    shot("result_over_stage.png");
    const test_support::PngImage img("result_over_stage.png");
    // The card's face (its blue) covers the actor: no skin, hair or sword there.
    const int card = img.count(400, 300, 450, 360, [](test_support::Rgb c) {
        return c[2] > c[0] + 40 && c[2] > c[1] + 20;
    });
    EXPECT_GT(card, 50 * 60 * 3 / 4);
}

}  // namespace
}  // namespace vm
