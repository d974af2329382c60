// Arrow Shower under the real renderer, as the character select's showcase
// plays it at level 3: character 2 looses the arrow into the sky and, once
// the rain has dropped a dozen volleys over its widening strip, the game
// clock stops so the arrows hold, and the scene is drawn in a (virtual)
// display with the art the build drew and written to
// char_select_arrow_shower.png in the test's working folder (the build tree).
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/strikes/arrow_shower.h"
#include "game/core/rooms.h"
#include "tests/game/moves_gl/move_shots.h"

namespace vm {
namespace {

constexpr int kTlArrowShower = 62;

class ArrowShowerScreenshot : public test::MoveShots {};

TEST_F(ArrowShowerScreenshot, TheCharacterSelectShowsTheRainOfArrows) {
    eng::Runtime& run = launch_into(kRoomCharSelect, 2);
    bool cast = false;
    const pro_arrowstrike_control* rain = nullptr;
    for (int f = 0; f < 900; ++f) {
        frames(1);
        const auto* showcase = run.world.first<sys_entity>();
        if (showcase != nullptr && showcase->timeline_index == kTlArrowShower) {
            EXPECT_EQ(showcase->e_id, 2);
            cast = true;
        }
        rain = run.world.first<pro_arrowstrike_control>();
        if (rain != nullptr && rain->spear_count >= 36) break;
    }
    ASSERT_TRUE(cast);
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->skill_lv, 3);
    EXPECT_EQ(rain->x_range, 200) << "the strip at its widest";
    EXPECT_GE(run.world.count(eng::type_of<pro_arrow_strike>()), 6);
    still_shot("char_select_arrow_shower.png");
}

}  // namespace
}  // namespace vm
