// The experience fill flashes when the experience changes and the flash
// ends by itself (its alarm is one of the interface's).
#include <gtest/gtest.h>

#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/stage_ui/hud_fixture.h"

namespace vm {
namespace {

class ExpFlash : public test::HudStage {};

TEST_F(ExpFlash, TheExperienceFlashEndsAfterItsFrames) {
    sys_entity& p = player();
    p.e_status_0[2][0] = 400;
    p.e_status_0[2][1] = 100;
    re_hud_refresh_exp();
    const sys_interface& h = *stage_interface();
    ASSERT_NE(h.exp_image_blend, eng::kWhite);
    run().run(10);
    EXPECT_EQ(h.exp_image_blend, eng::kWhite);
}

}  // namespace
}  // namespace vm
