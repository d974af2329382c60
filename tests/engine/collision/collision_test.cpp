#include "engine/collision/collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"

namespace {

// Sprites of the fixture.
constexpr int kBlock = 0;   // 1 x 1 at the top-left corner; blocks scale it to their size
constexpr int kActor = 1;   // 72 x 110 standing on its origin, like the characters' mask
constexpr int kSquare = 2;  // 20 x 20 centred rectangle, like the attack box mask
constexpr int kRound = 3;   // 20 x 20 centred ellipse, like the round attack box mask
constexpr int kDrawn = 4;   // a drawn sprite much larger than any mask

class cl_block final : public eng::Instance {
  public:
    cl_block() {
        solid = true;
        sprite_index = kBlock;
    }
};
// Starts not solid, like a jump-through platform between two actors' ticks.
class cl_platform final : public eng::Instance {
  public:
    cl_platform() { sprite_index = kBlock; }
};
class cl_actor : public eng::Instance {
  public:
    cl_actor() {
        mask_index = kActor;
        sprite_index = kDrawn;
    }
};
class cl_monster final : public cl_actor {};
class cl_box final : public eng::Instance {
  public:
    cl_box() { mask_index = kSquare; }
};

eng::SpriteInfo sprite(int number, const char* name, int w, int h, int xo, int yo,
                       eng::MaskKind mask) {
    eng::SpriteInfo s;
    s.number = number;
    s.name = name;
    s.width = w;
    s.height = h;
    s.xorigin = xo;
    s.yorigin = yo;
    s.mask = mask;
    return s;
}

class CollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<cl_block>("cl_block");
        eng::define_type<cl_platform>("cl_platform");
        eng::define_type<cl_actor>("cl_actor");
        eng::define_type<cl_monster, cl_actor>("cl_monster");
        eng::define_type<cl_box>("cl_box");
        run.assets.define_sprite(sprite(kBlock, "cl_block_spr", 1, 1, 0, 0, eng::MaskKind::rect));
        run.assets.define_sprite(
            sprite(kActor, "cl_actor_mask", 72, 110, 36, 110, eng::MaskKind::rect));
        run.assets.define_sprite(sprite(kSquare, "cl_square", 20, 20, 10, 10, eng::MaskKind::rect));
        run.assets.define_sprite(
            sprite(kRound, "cl_round", 20, 20, 10, 10, eng::MaskKind::ellipse));
        run.assets.define_sprite(
            sprite(kDrawn, "cl_drawn", 400, 400, 200, 200, eng::MaskKind::rect));
    }
    // A solid block over [x1, x2) x [y1, y2).
    cl_block* block(eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2) {
        auto* b = run.world.create<cl_block>(x1, y1);
        b->image_xscale = x2 - x1;
        b->image_yscale = y2 - y1;
        return b;
    }
    eng::Runtime run;
    eng::Collision& col = run.collision;
};

TEST_F(CollisionTest, BoxesThatOnlyTouchDoNotOverlap) {
    block(100, 100, 120, 120);
    auto* box = run.world.create<cl_box>(0, 0);  // 20 x 20 around its position
    struct Case {
        eng::Real x, y;
        bool meets;
        const char* what;
    };
    const Case cases[] = {
        {90, 110, false, "touching the left edge"},
        {130, 110, false, "touching the right edge"},
        {110, 90, false, "touching the top edge"},
        {110, 130, false, "touching the bottom edge"},
        {90, 90, false, "touching a corner"},
        {91, 110, true, "1 px into the left edge"},
        {129, 110, true, "1 px into the right edge"},
        {110, 129.5, true, "half a pixel into the bottom"},
        {110, 110, true, "on top of it"},
        {90 + 1e-12, 110, false, "rounding noise is touching"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(col.place_meeting(*box, c.x, c.y, eng::type_of<cl_block>()), c.meets) << c.what;
        EXPECT_EQ(col.place_free(*box, c.x, c.y), !c.meets) << c.what;
    }
}

TEST_F(CollisionTest, AnActorStandingOnAFloorIsFreeAtYAndNotAtYPlusOne) {
    block(0, 200, 1000, 240);
    auto* a =
        run.world.create<cl_actor>(500, 200);  // the mask, not the large drawn sprite, collides
    EXPECT_TRUE(col.place_free(*a, a->x, a->y));
    EXPECT_FALSE(col.place_free(*a, a->x, a->y + 1));
    // The ground test's probe: the position wspeed + 1 lower is not free.
    EXPECT_FALSE(col.place_free(*a, a->x, a->y + 0 + 1));
    EXPECT_TRUE(col.place_free(*a, a->x, a->y - 0.5));
}

// The horizontal step of an actor on the ground, as the game builds it from
// engine calls: where (x + s, y) is blocked it tries one step height higher
// and settles down onto the step; walking on, it follows the ground down
// by at most the next whole pixel count above the step height.
TEST_F(CollisionTest, AtSpeed4AStepOf6PxIsClimbedAnd7PxIsAWallAndADropOf7IsALedge) {
    const eng::Real s = 4, limit = 1.7320508 * s;  // vertical_limit 6.93
    struct Case {
        eng::Real rise;  // positive: a step up in front; negative: the ground drops away
        bool passes;     // climbed or followed down
    };
    const Case cases[] = {{6, true}, {7, false}, {-6, true}, {-7, false}};
    for (const Case& c : cases) {
        eng::Runtime fresh;
        eng::Collision& q = fresh.collision;
        for (const auto& sp : {sprite(kBlock, "b", 1, 1, 0, 0, eng::MaskKind::rect),
                               sprite(kActor, "a", 72, 110, 36, 110, eng::MaskKind::rect),
                               sprite(kDrawn, "d", 400, 400, 200, 200, eng::MaskKind::rect)})
            fresh.assets.define_sprite(sp);
        auto make = [&](eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2) {
            auto* b = fresh.world.create<cl_block>(x1, y1);
            b->image_xscale = x2 - x1;
            b->image_yscale = y2 - y1;
        };
        // The actor spans 428..500. A step up begins 2 px ahead of its right
        // edge; a drop begins where its left edge will be after one move.
        const eng::Real edge = c.rise > 0 ? 502 : 432;
        make(0, 200, edge, 300);
        make(edge, 200 - c.rise, 1000, 300);
        auto* a = fresh.world.create<cl_actor>(464, 200);
        const eng::Real y0 = a->y;
        if (q.place_free(*a, a->x + s, a->y)) {
            a->x += s;
            const int down = q.move_contact_solid(*a, 270, std::ceil(limit));
            if (down >= limit) a->y = y0;  // a ledge: the fall starts next tick
            EXPECT_EQ(down < limit, c.passes) << "rise " << c.rise;
            if (c.passes) {
                EXPECT_EQ(a->y, y0 - c.rise) << "rise " << c.rise;
            }
        } else if (q.place_free(*a, a->x + s, a->y - limit)) {
            a->x += s;
            a->y -= limit;
            q.move_contact_solid(*a, 270, limit);
            EXPECT_TRUE(c.passes) << "rise " << c.rise;
            // Settled on the step to within the dropped fraction of a pixel.
            EXPECT_LT(a->y, y0 - c.rise + 1) << "rise " << c.rise;
            EXPECT_TRUE(q.place_free(*a, a->x, a->y));
        } else {
            EXPECT_FALSE(c.passes) << "rise " << c.rise;
        }
    }
}

TEST_F(CollisionTest, TurnedAndScaledMasksCoverTheirShape) {
    auto* box = run.world.create<cl_box>(0, 0);
    struct Case {
        int mask;
        eng::Real xs, ys, angle;
        eng::Real px, py;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {kSquare, 1, 1, 45, 13, 0, true, "a square turned 45 reaches 14.1 along the axes"},
        {kSquare, 1, 1, 0, 13, 0, false, "unturned it reaches 10"},
        {kSquare, 1, 1, 45, 8, 8, false, "turned, its old corner is outside"},
        {kSquare, 1, 1, 0, 8, 8, true, "unturned, inside"},
        {kSquare, 3, 0.5, 90, 0, 25, true, "scaled 3 x 0.5 and turned 90: 30 px up and down"},
        {kSquare, 3, 0.5, 90, 25, 0, false, "and 5 px to the sides"},
        {kSquare, 1, 1, 0, -10, -10, true, "the top-left corner belongs to the box"},
        {kSquare, 1, 1, 0, 10, 0, false, "the right edge does not"},
        {kRound, 6.4, 4.8, 0, 60, 0, true, "round box 64, 48: 64 px across to either side"},
        {kRound, 6.4, 4.8, 0, 0, 47, true, "and 48 px up and down"},
        {kRound, 6.4, 4.8, 0, 0, 49, false, "not beyond"},
        {kRound, 6.4, 4.8, 0, 50, 40, false, "an ellipse, not its box"},
        {kRound, 6.4, 4.8, 90, 0, 60, true, "turned 90 it is tall"},
        {kRound, 6.4, 4.8, 90, 60, 0, false, "and narrow"},
        {kRound, 6.4, 4.8, 30, 50, -29, true, "turned 30, along its long axis"},
        {kRound, 6.4, 4.8, 30, 50, 29, false, "across it"},
    };
    for (const Case& c : cases) {
        box->mask_index = c.mask;
        box->image_xscale = c.xs;
        box->image_yscale = c.ys;
        box->image_angle = c.angle;
        EXPECT_EQ(col.instance_position(c.px, c.py, eng::type_of<cl_box>()) == box, c.inside)
            << c.what;
        EXPECT_EQ(eng::contains(col.mask(*box), c.px, c.py), c.inside) << c.what;
    }
    // The box around a turned square; the bounding-box test finds its corners.
    box->mask_index = kSquare;
    box->image_xscale = box->image_yscale = 1;
    box->image_angle = 45;
    const eng::BBox b = col.bbox(*box);
    EXPECT_NEAR(b.left, -14.1421356, 1e-6);
    EXPECT_NEAR(b.bottom, 14.1421356, 1e-6);
    EXPECT_EQ(col.collision_point(8, 8, eng::type_of<cl_box>(), false, nullptr), box);
    EXPECT_EQ(col.collision_point(8, 8, eng::type_of<cl_box>(), true, nullptr), nullptr);
}

// The box the instance reports (bbox_left..., "outside the room") is the
// collision box, exact at quarter turns, so an edge test and a query agree.
TEST_F(CollisionTest, AnInstancesOwnBoxIsItsCollisionBox) {
    auto* box = run.world.create<cl_box>(0, 0);
    const struct {
        eng::Real xs, ys, angle;
    } cases[] = {{1, 1, 0}, {3, 0.5, 90}, {-2, 1, 180}, {1, 2, 270}, {1, 1, 45}, {2, 1, -30}};
    for (const auto& c : cases) {
        box->image_xscale = c.xs;
        box->image_yscale = c.ys;
        box->image_angle = c.angle;
        const eng::BBox a = box->bbox(), b = col.bbox(*box);
        EXPECT_EQ(a.left, b.left) << c.angle;
        EXPECT_EQ(a.top, b.top) << c.angle;
        EXPECT_EQ(a.right, b.right) << c.angle;
        EXPECT_EQ(a.bottom, b.bottom) << c.angle;
    }
}

// The box is kept between reads; each change of what places it, and a sprite
// defined only after the instance first asked for it, shows at once.
TEST_F(CollisionTest, AnInstancesBoxFollowsEveryChangeOfWhatPlacesIt) {
    constexpr int kLate = 9;  // 40 x 10 from its top-left corner, defined during the test
    auto* box = run.world.create<cl_platform>(100, 50);
    box->sprite_index = kLate;
    struct Step {
        const char* what;
        std::function<void()> change;
        eng::BBox expected;
    };
    const Step steps[] = {
        {"no such sprite yet: a point", [] {}, {100, 50, 100, 50}},
        {"the sprite defined",
         [&] {
             run.assets.define_sprite(sprite(kLate, "cl_late", 40, 10, 0, 0, eng::MaskKind::rect));
         },
         {100, 50, 140, 60}},
        {"moved", [&] { box->x = 200; }, {200, 50, 240, 60}},
        {"moved down", [&] { box->y = 0; }, {200, 0, 240, 10}},
        {"another sprite", [&] { box->sprite_index = kSquare; }, {190, -10, 210, 10}},
        {"a mask sprite", [&] { box->mask_index = kLate; }, {200, 0, 240, 10}},
        {"scaled", [&] { box->image_xscale = 2; }, {200, 0, 280, 10}},
        {"mirrored", [&] { box->image_xscale = -2; }, {120, 0, 200, 10}},
        {"taller", [&] { box->image_yscale = 3; }, {120, 0, 200, 30}},
        {"turned a quarter", [&] { box->image_angle = 90; }, {200, 0, 230, 80}},
        {"the mask sprite dropped",
         [&] {
             box->mask_index = -1;
             box->image_angle = 0;
             box->image_xscale = box->image_yscale = 1;
         },
         {190, -10, 210, 10}},
    };
    for (const Step& s : steps) {
        s.change();
        for (int read = 0; read < 2; ++read) {
            const eng::BBox b = box->bbox();
            EXPECT_EQ(b.left, s.expected.left) << s.what;
            EXPECT_EQ(b.top, s.expected.top) << s.what;
            EXPECT_EQ(b.right, s.expected.right) << s.what;
            EXPECT_EQ(b.bottom, s.expected.bottom) << s.what;
        }
        // The queries' mask agrees (none while there is no sprite).
        const eng::Mask m = col.mask(*box);
        if (s.expected.left == s.expected.right) {
            EXPECT_EQ(m.shape, eng::MaskShape::none) << s.what;
        } else {
            EXPECT_EQ(m.box.left, s.expected.left) << s.what;
            EXPECT_EQ(m.box.bottom, s.expected.bottom) << s.what;
        }
    }
    // -0 and 0 are the same place but not the same number: a mirrored box's
    // right edge at 0 keeps the position's sign, as it would unkept.
    auto* zero = run.world.create<cl_box>(0, 0);
    zero->mask_index = kBlock;
    zero->image_xscale = -1;
    EXPECT_FALSE(std::signbit(zero->bbox().right));
    zero->x = -0.0;
    EXPECT_TRUE(std::signbit(zero->bbox().right));
}

TEST_F(CollisionTest, ShapesMeetByTheirAreaNotTheirBoxes) {
    struct Case {
        int mask_a;
        eng::Real angle_a;
        int mask_b;
        eng::Real angle_b;
        eng::Real bx, by;
        bool meets;
        const char* what;
    };
    const Case cases[] = {
        {kRound, 0, kSquare, 0, 18, 18, false,
         "circle r 10 and a square whose corner is 11.3 away"},
        {kRound, 0, kSquare, 0, 16, 16, true, "corner 8.5 away"},
        {kRound, 0, kSquare, 0, 20, 0, false, "touching side by side"},
        {kRound, 0, kRound, 0, 20, 0, false, "two circles touching"},
        {kRound, 0, kRound, 0, 14, 14, true, "two circles 19.8 apart"},
        {kRound, 0, kRound, 0, 15, 15, false, "two circles 21.2 apart, boxes overlap"},
        {kSquare, 45, kSquare, 45, std::sqrt(200.0), std::sqrt(200.0), false,
         "two diamonds edge to edge"},
        {kSquare, 45, kSquare, 45, 13.5, 13.5, true, "and closer"},
        {kSquare, 45, kSquare, 0, 25, 0, false,
         "a diamond's tip 14.1 out, a square's edge 15 away"},
        {kSquare, 45, kSquare, 0, 24, 0, true, "the square's edge at 14"},
    };
    for (const Case& c : cases) {
        eng::Runtime fresh;
        fresh.assets.define_sprite(sprite(kSquare, "s", 20, 20, 10, 10, eng::MaskKind::rect));
        fresh.assets.define_sprite(sprite(kRound, "r", 20, 20, 10, 10, eng::MaskKind::ellipse));
        auto* a = fresh.world.create<cl_box>(0, 0);
        auto* b = fresh.world.create<cl_box>(c.bx, c.by);
        a->mask_index = c.mask_a;
        a->image_angle = c.angle_a;
        b->mask_index = c.mask_b;
        b->image_angle = c.angle_b;
        EXPECT_EQ(fresh.collision.instance_place(*a, 0, 0, eng::type_of<cl_box>()) == b, c.meets)
            << c.what;
        EXPECT_EQ(fresh.collision.instance_place(*b, c.bx, c.by, eng::type_of<cl_box>()) == a,
                  c.meets)
            << c.what;
    }
}

TEST_F(CollisionTest, MoveToContactAndMoveOutStepWholePixels) {
    block(0, 200, 1000, 240);
    block(600, 0, 640, 200);  // a wall whose left face is at 600
    struct Case {
        const char* what;
        eng::Real x, y;
        bool out;  // move out of solids instead of toward contact
        eng::Real dir, dist;
        eng::Real ex, ey;
        int steps;
    };
    const Case cases[] = {
        {"falls onto the floor", 100, 190, false, 270, 20, 100, 200, 10},
        {"at most the distance", 100, 190, false, 270, 5.7, 100, 195, 5},
        {"a fraction of the start is kept", 100, 190.5, false, 270, 20, 100, 199.5, 9},
        {"less than a pixel moves nothing", 100, 190, false, 270, 0.9, 100, 190, 0},
        {"already on the floor", 100, 200, false, 270, 20, 100, 200, 0},
        {"starting inside a solid it stays", 100, 205, false, 270, 20, 100, 205, 0},
        {"walks up to the wall", 500, 150, false, 0, 100, 564, 150, 64},
        {"moves up out of the floor", 100, 205, true, 90, 10, 100, 200, 5},
        {"out stops at the distance, still inside", 100, 205, true, 90, 3, 100, 202, 3},
        {"a free actor does not move out", 100, 190, true, 90, 10, 100, 190, 0},
        {"out of the wall to the left", 570, 150, true, 180, 20, 564, 150, 6},
    };
    for (const Case& c : cases) {
        auto* a = run.world.create<cl_actor>(c.x, c.y);
        const int n = c.out ? col.move_outside_solid(*a, c.dir, c.dist)
                            : col.move_contact_solid(*a, c.dir, c.dist);
        EXPECT_EQ(n, c.steps) << c.what;
        EXPECT_DOUBLE_EQ(a->x, c.ex) << c.what;
        EXPECT_DOUBLE_EQ(a->y, c.ey) << c.what;
        a->instance_destroy();
    }
}

TEST_F(CollisionTest, InstancesUnderAMaskComeInCreationOrderAndDeactivatedOnesAreNotFound) {
    auto* box = run.world.create<cl_box>(500, 150);
    box->image_xscale = 10;  // 200 x 20: over all of them
    std::vector<cl_actor*> made;
    made.push_back(run.world.create<cl_monster>(450, 200));
    made.push_back(run.world.create<cl_actor>(560, 200));
    made.push_back(run.world.create<cl_monster>(420, 200));
    made.push_back(run.world.create<cl_actor>(500, 200));
    run.world.create<cl_actor>(900, 200);  // far away
    run.world.deactivate(made[3]->id());

    std::vector<eng::Instance*> found;
    EXPECT_EQ(col.instance_place_list(*box, box->x, box->y, eng::type_of<cl_actor>(), found), 3);
    ASSERT_EQ(found.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(found[i], made[i]) << i;
    EXPECT_EQ(col.instance_place(*box, box->x, box->y, eng::type_of<cl_actor>()), made[0]);

    // A box that takes one target: the oldest; moving it out of the way finds the next.
    made[0]->x += 10000;
    EXPECT_EQ(col.instance_place(*box, box->x, box->y, eng::type_of<cl_actor>()), made[1]);
    made[0]->x -= 10000;
    made[1]->instance_destroy();
    found.clear();
    col.instance_place_list(*box, box->x, box->y, eng::type_of<cl_monster>(), found);
    EXPECT_EQ(found, (std::vector<eng::Instance*>{made[0], made[2]}));
    EXPECT_EQ(col.collision_point(440, 150, eng::type_of<cl_actor>(), true, nullptr), made[0]);
    EXPECT_EQ(col.collision_point(440, 150, eng::type_of<cl_actor>(), true, made[0]), made[2]);
    EXPECT_EQ(col.collision_point(500, 199, eng::kAll, true, nullptr), nullptr);
    run.world.activate(made[3]->id());
    EXPECT_EQ(col.collision_point(500, 199, eng::kAll, true, nullptr), made[3]);
}

// A type with few instances is read from its own list, one with many from
// the grid: among a heap of boxes, both answer in creation order, and the
// deactivated and the far ones are not found.
TEST_F(CollisionTest, AFewActorsAmongAHeapOfBoxesAreFoundAsTheBoxesAre) {
    std::vector<eng::Instance*> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back(run.world.create<cl_box>(500 + i % 3, 150));
    auto* monster = run.world.create<cl_monster>(505, 200);
    auto* actor = run.world.create<cl_actor>(495, 200);
    auto* resting = run.world.create<cl_actor>(500, 200);
    run.world.deactivate(resting->id());
    run.world.create<cl_actor>(900, 200);  // far away
    eng::Instance& probe = *boxes[5];

    std::vector<eng::Instance*> found;
    EXPECT_EQ(col.instance_place_list(probe, probe.x, probe.y, eng::type_of<cl_actor>(), found), 2);
    EXPECT_EQ(found, (std::vector<eng::Instance*>{monster, actor}));
    EXPECT_EQ(col.instance_place(probe, probe.x, probe.y, eng::type_of<cl_actor>()), monster);
    EXPECT_EQ(col.instance_place(probe, probe.x, probe.y, eng::type_of<cl_monster>()), monster);
    found.clear();
    EXPECT_EQ(col.instance_place_list(probe, probe.x, probe.y, eng::type_of<cl_box>(), found), 39);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](auto* a, auto* b) { return a->id() < b->id(); }));
    EXPECT_EQ(col.instance_place(probe, probe.x, probe.y, eng::type_of<cl_box>()), boxes[0]);
    EXPECT_EQ(col.collision_rectangle(400, 100, 600, 300, eng::type_of<cl_actor>(), true, monster),
              actor);
    monster->x += 10000;
    EXPECT_EQ(col.instance_place(probe, probe.x, probe.y, eng::type_of<cl_actor>()), actor);
}

TEST_F(CollisionTest, ASolidFlagCountsOnlyWhileItIsSet) {
    auto* p = run.world.create<cl_platform>(0, 200);
    p->image_xscale = 1000;
    p->image_yscale = 10;
    auto* a = run.world.create<cl_actor>(100, 200);
    EXPECT_TRUE(col.place_free(*a, a->x, a->y + 1));
    p->solid = true;  // the platform under the actor's feet, during its own tick
    EXPECT_FALSE(col.place_free(*a, a->x, a->y + 1));
    EXPECT_EQ(col.move_contact_solid(*a, 270, 5), 0);
    p->solid = false;  // released
    EXPECT_TRUE(col.place_free(*a, a->x, a->y + 1));
    EXPECT_EQ(col.move_contact_solid(*a, 270, 5), 5);
    // A wall switched off for one query, and on again.
    auto* wall = block(140, 0, 200, 300);
    EXPECT_FALSE(col.place_free(*a, a->x + 10, a->y));
    wall->solid = false;
    EXPECT_TRUE(col.place_free(*a, a->x + 10, a->y));
    wall->solid = true;
    EXPECT_FALSE(col.place_free(*a, a->x + 10, a->y));
    // Any instance can be a solid; it never blocks itself.
    a->solid = true;
    EXPECT_TRUE(col.place_free(*a, a->x, a->y));
}

TEST_F(CollisionTest, LineRectangleAndCircleTests) {
    auto* b = block(100, 100, 200, 150);
    const eng::TypeId t = eng::type_of<cl_block>();
    struct Case {
        char shape;  // l line, r rectangle, c circle (x1 y1 r)
        eng::Real x1, y1, x2, y2;
        bool hits;
        const char* what;
    };
    const Case cases[] = {
        {'l', 0, 125, 300, 125, true, "straight through"},
        {'l', 0, 0, 300, 250, true, "diagonally through"},
        {'l', 0, 100, 300, 100, false, "along the top edge"},
        {'l', 0, 150, 300, 150, false, "along the bottom edge"},
        {'l', 150, 0, 150, 100, false, "ending on the top edge"},
        {'l', 150, 0, 150, 101, true, "ending 1 px in"},
        {'l', 150, 125, 150, 125, true, "a point inside"},
        {'l', 0, 0, 99, 300, false, "passing by"},
        {'r', 50, 50, 100, 100, false, "a rectangle touching the corner"},
        {'r', 50, 50, 101, 101, true, "overlapping it by 1 px"},
        {'r', 120, 110, 130, 120, true, "a rectangle inside"},
        {'c', 90, 125, 10, 0, false, "a circle touching the left edge"},
        {'c', 90, 125, 11, 0, true, "reaching 1 px in"},
        {'c', 90, 90, 14, 0, false, "near the corner, only its box overlaps"},
    };
    for (const Case& c : cases) {
        eng::Instance* got =
            c.shape == 'l'   ? col.collision_line(c.x1, c.y1, c.x2, c.y2, t, true, nullptr)
            : c.shape == 'r' ? col.collision_rectangle(c.x1, c.y1, c.x2, c.y2, t, true, nullptr)
                             : col.collision_circle(c.x1, c.y1, c.x2, t, true, nullptr);
        EXPECT_EQ(got == b, c.hits) << c.what;
    }
    EXPECT_EQ(col.collision_line(0, 125, 300, 125, t, true, b), nullptr);  // excluded
}

TEST_F(CollisionTest, DistancesAreBetweenBoxesAndZeroOnOverlap) {
    auto* a = block(100, 100, 200, 150);
    auto* b = block(230, 190, 240, 200);
    auto* c = block(200, 100, 210, 110);  // touching a
    auto* d = block(150, 120, 300, 130);  // overlapping a
    EXPECT_DOUBLE_EQ(col.distance_to_point(*a, 150, 125), 0);
    EXPECT_DOUBLE_EQ(col.distance_to_point(*a, 50, 125), 50);
    EXPECT_DOUBLE_EQ(col.distance_to_point(*a, 203, 154), 5);
    EXPECT_DOUBLE_EQ(col.distance_to_object(*a, *b), 50);  // 30 across, 40 down
    EXPECT_DOUBLE_EQ(col.distance_to_object(*b, *a), 50);
    EXPECT_DOUBLE_EQ(col.distance_to_object(*a, *c), 0);
    EXPECT_DOUBLE_EQ(col.distance_to_object(*a, *d), 0);
    EXPECT_DOUBLE_EQ(eng::point_distance(0, 0, 30, 40), 50);
    EXPECT_DOUBLE_EQ(eng::point_direction(0, 0, 0, -10), 90);  // up the screen
}

std::vector<std::string> g_events;

class cl_pickup final : public eng::Instance {
  public:
    cl_pickup() { mask_index = kSquare; }
    bool take_other = false;
    bool spawn = false;
    // Removed at this pickup's first event: itself, what it meets or another
    // instance; deactivated instead of destroyed when `deactivates` is set.
    bool takes_itself = false;
    bool takes_what_it_meets = false;
    eng::InstId takes = eng::kNoone;
    bool deactivates = false;

  protected:
    void on_collision(eng::Instance& other) override {
        g_events.push_back(std::to_string(id()) + " meets " + std::to_string(other.id()));
        if (take_other) other.instance_destroy();
        auto remove = [&](eng::InstId victim) {
            if (deactivates) {
                world()->deactivate(victim);
            } else {
                world()->destroy(victim);
            }
        };
        if (takes_what_it_meets) remove(other.id());
        if (takes_itself) remove(id());
        if (takes != eng::kNoone) remove(std::exchange(takes, eng::kNoone));
        if (spawn) {
            spawn = false;
            world()->create<cl_actor>(x, 200);  // meets it from the next frame's phase on
        }
    }
};

TEST_F(CollisionTest, CollisionEventsRunInTheFramesCollisionPhase) {
    eng::define_type<cl_pickup>("cl_pickup");
    eng::RoomDef room;
    room.number = 0;
    room.width = 1000;
    room.height = 1000;
    run.rooms.define(room);
    run.start();
    run.collision.add_event(eng::type_of<cl_pickup>(), eng::type_of<cl_actor>());
    run.collision.add_event(eng::type_of<cl_pickup>(), eng::type_of<cl_actor>());  // once is enough
    g_events.clear();
    auto* p = run.world.create<cl_pickup>(500, 150);
    auto* m = run.world.create<cl_monster>(505, 200);  // a child type of the registered one
    auto* a = run.world.create<cl_actor>(495, 200);
    auto* gone = run.world.create<cl_actor>(500, 200);
    run.world.deactivate(gone->id());
    run.world.create<cl_box>(500, 150);  // no event registered for boxes
    run.frame();
    const std::string pid = std::to_string(p->id());
    EXPECT_EQ(g_events, (std::vector<std::string>{pid + " meets " + std::to_string(m->id()),
                                                  pid + " meets " + std::to_string(a->id())}));
    EXPECT_EQ(m->x, 505);  // no push-back
    g_events.clear();
    p->spawn = true;
    run.frame();
    EXPECT_EQ(g_events.size(), 2u);
    g_events.clear();
    run.frame();
    EXPECT_EQ(g_events.size(), 3u);
    g_events.clear();
    const eng::InstId monster = m->id();
    p->take_other = true;
    run.frame();
    EXPECT_EQ(g_events.size(), 3u);  // each one once, and it may destroy what it met
    EXPECT_FALSE(run.world.exists(monster));
    g_events.clear();
    run.frame();
    EXPECT_TRUE(g_events.empty());
}

// What a handler removes in the collision phase takes no further part in it,
// as self or as other, whether destroyed or deactivated.
TEST_F(CollisionTest, AnInstanceRemovedDuringTheCollisionPhaseIsSkippedAtOnceOnBothSides) {
    eng::define_type<cl_pickup>("cl_pickup");
    eng::RoomDef room;
    room.number = 0;
    room.width = 5000;
    room.height = 1000;
    run.rooms.define(room);
    run.start();
    run.collision.add_event(eng::type_of<cl_pickup>(), eng::type_of<cl_actor>());
    for (bool deactivates : {false, true}) {
        SCOPED_TRACE(deactivates ? "deactivated" : "destroyed");
        run.world.destroy_type(eng::kAll);
        auto pickup = [&](eng::Real x) {
            auto* p = run.world.create<cl_pickup>(x, 150);
            p->deactivates = deactivates;
            return p;
        };
        auto actor = [&](eng::Real x) { return run.world.create<cl_actor>(x, 200); };
        auto id = [](const eng::Instance* i) { return std::to_string(i->id()); };
        // Two pickups on two actors: the first takes both, the second finds neither.
        auto* greedy = pickup(500);
        pickup(500);
        auto* a1 = actor(495);
        auto* a2 = actor(505);
        greedy->takes_what_it_meets = true;
        // A pickup on two actors that takes itself at its first event.
        auto* once = pickup(2000);
        auto* a3 = actor(1995);
        actor(2005);
        once->takes_itself = true;
        // A pickup that takes a younger pickup before that one's turn.
        auto* first = pickup(4000);
        first->takes = pickup(4000)->id();
        auto* a5 = actor(4000);
        // Named now: what the frame destroys is freed at its end.
        const std::vector<std::string> expected{
            id(greedy) + " meets " + id(a1), id(greedy) + " meets " + id(a2),
            id(once) + " meets " + id(a3), id(first) + " meets " + id(a5)};
        g_events.clear();
        run.frame();
        EXPECT_EQ(g_events, expected);
        run.world.activate_type(eng::kAll);
    }
}

}  // namespace
