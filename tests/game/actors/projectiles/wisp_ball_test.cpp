#include <gtest/gtest.h>

#include <string>

#include "game/actors/projectiles/wisp_ball.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class WispBall : public ProjectileRoom {
  protected:
    int plays() const {
        int n = 0;
        for (const std::string& c : run.audio.calls()) n += c.rfind("play ", 0) == 0 ? 1 : 0;
        return n;
    }
};

// Meeting nobody it bursts where its 600 px run out, after 38 ticks, with
// its element and that element's status proc (13 + element); a plain ball
// (element 0) bursts with neither.
TEST_F(WispBall, BurstsAfter38TicksWithItsElementAndStatusProc) {
    for (const int element : {0, 1, 6}) {
        SCOPED_TRACE(element);
        boxes.clear();
        const sys_entity& c = caster();
        const pro_wisp_ball& ball = create_wisp_ball(c, c, 0, element);
        EXPECT_EQ(ticks_until_gone(ball.id()), 38);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x, c.x + 38 * 16);
        EXPECT_EQ(boxes[0].element, element);
        EXPECT_EQ(boxes[0].buff, element == 0 ? 0 : 13 + element);
        EXPECT_EQ(boxes[0].damage, 30);
        EXPECT_EQ(boxes[0].motion, boxes[0].stiff);
        run.world.destroy(c.id());
    }
}

// Its burst names no sound call of its own: a hit plays only the element's
// hit sound, so a plain ball's burst is silent.
TEST_F(WispBall, ItsBurstPlaysOnlyTheElementsHitSound) {
    for (const int element : {1, 0}) {
        SCOPED_TRACE(element);
        const sys_entity& c = caster(300);
        sys_entity& m = monster(500);
        m.e_sound[7] = -1;
        const eng::Real hp = m.e_status_1[1];
        const pro_wisp_ball& ball = create_wisp_ball(c, c, 0, element);
        run.audio.clear_calls();
        // Its burst hits in the tick it ends.
        ticks_until_gone(ball.id());
        EXPECT_LT(m.e_status_1[1], hp);
        EXPECT_EQ(plays(), element == 0 ? 0 : 1);
        run.world.destroy(c.id());
        run.world.destroy(m.id());
    }
}

}  // namespace
}  // namespace vm
