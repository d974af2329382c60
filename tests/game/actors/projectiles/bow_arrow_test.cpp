#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/projectiles/bow_arrow.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class BowArrow : public ProjectileRoom {
  protected:
    sys_entity& archer(eng::Real x = 400) { return monster(x); }

    block_jt_0& platform(eng::Real left, eng::Real right, eng::Real top) {
        auto* p = run.world.create<block_jt_0>(left, top);
        p->image_xscale = (right - left) / kBlockSpriteSize;
        p->image_yscale = 16.0 / kBlockSpriteSize;
        return *p;
    }
};

// The solver takes n = |dx| / 5 ticks: 300 px across at one height is
// n 60, 5 px a tick and -3.05 up. A target straight above or below (or
// nearer than one tick across) counts as one tick away, so nothing divides
// by zero and the arrow gets there in one tick.
TEST_F(BowArrow, TheSolverAimsThroughTheTargetAndCountsANearTargetAsOneTick) {
    struct Case {
        eng::Real dx, dy;
        eng::Real sspeed, wspeed;
    };
    const Case cases[] = {
        {300, 0, 5, -3.05},   {-300, 0, -5, -3.05}, {300, -100, 5, -(183 + 100) / 60.0},
        {0, -100, 0, -100.1}, {0, 100, 0, 99.9},    {2, 0, 2, -0.1},
    };
    const sys_entity& a = archer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        eff_arrow_obj& arrow = create_bow_arrow(a, a.x + c.dx, a.y + c.dy);
        EXPECT_DOUBLE_EQ(arrow.sspeed, c.sspeed);
        EXPECT_DOUBLE_EQ(arrow.wspeed, c.wspeed);
        EXPECT_EQ(arrow.targetx, a.x + c.dx);
        EXPECT_EQ(arrow.t_id, 1);
        EXPECT_EQ(arrow.damage, 100);
        run.world.destroy(arrow.id());
    }
}

// Aimed 300 px ahead and 300 px up, it passes through the target after 60
// ticks and, meeting nothing, goes 196 px past the target's x.
TEST_F(BowArrow, ItPassesThroughItsTargetAndGoes196PxPastIt) {
    const sys_entity& a = archer();
    eff_arrow_obj& arrow = create_bow_arrow(a, 700, 100);
    ticks(60);
    EXPECT_NEAR(arrow.x, 700, 1e-9);
    EXPECT_NEAR(arrow.y, 100, 1e-9);
    // x 900 at tick 100 is the first beyond 896.
    EXPECT_EQ(ticks_until_gone(arrow.id()), 40);
    EXPECT_TRUE(boxes.empty());
}

// It rises through a platform it meets from below and lands on one it meets
// from above, as the actors do; there it stops and fades in 11 ticks.
TEST_F(BowArrow, ItLandsOnAPlatformItMeetsFromAboveAndPassesOneFromBelow) {
    platform(420, 600, 340);
    const block_jt_0& high = platform(600, 800, 300);
    const sys_entity& a = archer();
    eff_arrow_obj& arrow = create_bow_arrow(a, 700, 330);
    int n = 0;
    while (arrow.hit == 0 && n < 200) {
        ticks(1);
        ++n;
    }
    EXPECT_GT(arrow.x, 600);
    EXPECT_LT(arrow.x, 800);
    EXPECT_LE(arrow.bbox_bottom(), high.bbox_top());
    EXPECT_GT(arrow.bbox_bottom(), high.bbox_top() - 6);
    EXPECT_FALSE(high.solid);
    const eng::Real x = arrow.x;
    ticks(5);
    EXPECT_EQ(arrow.x, x);
    EXPECT_EQ(ticks_until_gone(arrow.id()), 6);
    EXPECT_TRUE(boxes.empty());
}

// Two actors of the player's side where it comes down: one box, one of them
// hit; the arrow stops there and fades without hitting again.
TEST_F(BowArrow, AnArrowTouchingTwoActorsMakesOneBoxThatHitsOneOfThem) {
    const sys_entity& a = archer();
    sys_entity& p = caster(700);
    sys_entity& q = actor(0, 705, 0);
    const eng::Real hp = p.e_status_1[1];
    const eff_arrow_obj& arrow = create_bow_arrow(a, 700, 400);
    ticks_until_gone(arrow.id());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, a.id());
    const int hurt = (p.e_status_1[1] < hp ? 1 : 0) + (q.e_status_1[1] < hp ? 1 : 0);
    EXPECT_EQ(hurt, 1);
}

// Without its archer it still stops in the actor and fades, but makes no box.
TEST_F(BowArrow, WithItsArcherGoneItStopsAndFadesWithoutABox) {
    sys_entity& a = archer();
    const sys_entity& p = caster(700);
    const eff_arrow_obj& arrow = create_bow_arrow(a, 700, 400);
    run.world.destroy(a.id());
    int n = 0;
    while (arrow.hit == 0 && n < 200) {
        ticks(1);
        ++n;
    }
    EXPECT_GT(arrow.bbox_right(), p.bbox_left());
    EXPECT_EQ(ticks_until_gone(arrow.id()), 11);
    EXPECT_TRUE(boxes.empty());
}

// A box of the player's side in its way takes it out at once.
TEST_F(BowArrow, ABoxOfAnotherTeamShootsItDown) {
    const sys_entity& a = archer();
    sys_entity& p = caster(1200);
    auto* b = run.world.create<sys_deter>(550, 370);
    b->d_id_creater = p.id();
    b->d_tid_creater = 0;
    b->d_trans_shape = 1;
    b->d_trans_x_scale = b->d_trans_y_scale = 60;
    b->d_time = 500;
    b->event_user(0);
    const eff_arrow_obj& arrow = create_bow_arrow(a, 700, 400);
    const int n = ticks_until_gone(arrow.id());
    EXPECT_LT(n, 35);
    EXPECT_TRUE(boxes_of(a.id()).empty());
}

}  // namespace
}  // namespace vm
