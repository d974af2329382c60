// Type 1008's special under the real renderer, in act 1 stage 1's first map:
// put down beside character 0, it casts its lightning circles; once the
// three circles lie on the ground and the red warning stands in the message
// panel, the game clock stops and the scene is drawn in a (virtual) display
// and written to warning_lightning.png in the test's working folder.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_motion.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/spawn_point.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "tests/game/moves_gl/move_shots.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

class SpecialScreenshot : public test::MoveShots {};

TEST_F(SpecialScreenshot, TheWarningAndTheLightningCirclesOfTypeOneThousandEight) {
    eng::Runtime& run = launch(story_map_room(1, 1, 0), 0);
    sys_entity* player = this->player();
    ASSERT_NE(player, nullptr);
    // The title card hides the message panel: it goes first.
    for (int f = 0; f < 600 && run.world.first<sys_hud_stagedec>() != nullptr; ++f) frames(1);
    ASSERT_EQ(run.world.first<sys_hud_stagedec>(), nullptr);
    player->e_status_1[0] = player->e_status_1[1] = 1e6;
    // The map's own monsters stay out of the picture.
    run.world.destroy_type<parent_entity_creater>();
    run.world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.id() != player->id()) run.world.destroy(e.id());
    });

    auto* caster =
        run.world.get<sys_entity>(re_entity_create(player->x + 260, player->y, 1008, 1, 0, -1));
    ASSERT_NE(caster, nullptr);
    caster->e_ai[0][0] = -1;
    caster->e_direction = -1;
    frames(2);
    ASSERT_EQ(re_entity_skill_cast(*caster, 103), 1);
    // The player walks on between the circles.
    bool ready = false;
    for (int f = 0; f < 120 && !ready; ++f) {
        player->x += 4;
        frames(1);
        const auto* panel = run.world.first<sys_hud_game_msg>();
        ready = run.world.count(eng::type_of<eff_magic_atk_circle_obj>()) == 3 &&
                panel != nullptr && panel->hud_string == "Warning" && panel->animate >= 1;
    }
    ASSERT_TRUE(ready);
    // The circles brighten as their strike nears; the warning still stands.
    frames(50);
    ASSERT_EQ(run.world.first<sys_hud_game_msg>()->hud_string, "Warning");
    still_shot("warning_lightning.png");
    const test_support::PngImage img("warning_lightning.png");
    // The warning's red letters in the panel under the top of the screen.
    const int red = img.count(kW / 2 - 60, 80, kW / 2 + 60, 130, [](test_support::Rgb c) {
        return c[0] > 180 && c[1] < 90 && c[2] < 90;
    });
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace vm
