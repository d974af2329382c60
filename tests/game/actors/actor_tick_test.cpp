/*
 * Moves actors through small rooms of boxes one logic tick at a time and checks where they end up
 * and in which state. The first test is a table of movement edge cases; the others cover the fall
 * and the landing, landing dust and sound, the frozen state, the combo protection count and the
 * platform an actor stands on. Ticks are raised by hand, so a test sees the state right after the
 * tick it cares about. Tables run their rows in one room, so a row destroys what it made before
 * the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/particles/particles.h"
#include "game/actors/actor_motion.h"
#include "game/core/global2.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// Two corners, not a corner and a size: the block is scaled to x2 - x1 by y2 - y1. kFloor is thus
// 800 wide and 32 high with its top at 400, the y of a standing actor.
struct Box {
    eng::Real x1, y1, x2, y2;
};

// A room of boxes: solid blocks and jump-through platforms.
class Tick : public test::ActorRoom {
  protected:
    template <class Block>
    Block& place(const Box& b) {
        return ActorRoom::place<Block>(b.x1, b.y1, b.x2, b.y2);
    }
    // Counts the particles alive now, so tests compare the number before and after a tick.
    int front_particles() const { return run.particles.particle_count(g2().part_system_front); }
};

constexpr Box kFloor{0, 400, 800, 432};
// A move of s px on the ground may climb up to s times this. Walking 4 reaches 6.93 px, which
// clears a 6 px step but not one of 7; running 8 reaches 13.86 px, which clears 13 but not 14. The
// actor ends the tick at the full climb, not on the step.
const eng::Real kRoot3 = std::sqrt(3.0);

// Character 0 (mask 72 x 110 standing on its origin, friction 0.3, gravity
// 0.6) walks, runs, jumps and falls through small rooms.
TEST_F(Tick, TheGroundSlopeAndPlatformRulesMoveAnActorAsTheirEdgeCasesSay) {
    // A row gives the boxes, the actor's start and speeds, the ticks to run and the state wanted
    // afterwards. A stiff of -1 means no hit-stop; 1 holds the actor for one tick with its speed
    // unchanged.
    struct Case {
        const char* name;
        std::vector<Box> solids;
        std::vector<Box> platforms;
        eng::Real x, y, sspeed, wspeed, stiff;
        int ticks;
        eng::Real want_x, want_y, want_sspeed, want_wspeed;
        int want_ground;
    };
    // Friction acts after the move: speed 4 goes from 200 to 204 and leaves 3.7. In the air
    // gravity is added before it: -8 becomes -7.4 and 400 becomes 392.6. At the ceiling the head
    // is at 400 - 110 = 290 and the block ends at 280, so the jump stops after 10 px, at 390, and
    // counts as ground for that one tick. At the room's edge x stops at 36, half the mask's width.
    const Case cases[] = {
        // Its right edge is at x + 36: the step stands 2 px ahead.
        {"walk 4 climbs a 6 px step",
         {kFloor, {238, 394, 400, 400}},
         {},
         200,
         400,
         4,
         0,
         -1,
         1,
         204,
         400 - 4 * kRoot3,
         3.7,
         0,
         1},
        {"walk 4 stops at a 7 px step",
         {kFloor, {238, 393, 400, 400}},
         {},
         200,
         400,
         4,
         0,
         -1,
         1,
         200,
         400,
         0,
         0,
         1},
        {"run 8 climbs a 13 px step",
         {kFloor, {238, 387, 400, 400}},
         {},
         200,
         400,
         8,
         0,
         -1,
         1,
         208,
         400 - 8 * kRoot3,
         7.7,
         0,
         1},
        {"run 8 stops at a 14 px step",
         {kFloor, {238, 386, 400, 400}},
         {},
         200,
         400,
         8,
         0,
         -1,
         1,
         200,
         400,
         0,
         0,
         1},
        // Its left edge leaves the upper floor in the move.
        {"walk 4 follows a 6 px slope down",
         {{0, 400, 240, 432}, {240, 406, 800, 432}},
         {},
         272,
         400,
         4,
         0,
         -1,
         1,
         276,
         406,
         3.7,
         0,
         1},
        {"walk 4 keeps its height over a 7 px drop",
         {{0, 400, 240, 432}, {240, 407, 800, 432}},
         {},
         272,
         400,
         4,
         0,
         -1,
         1,
         276,
         400,
         3.7,
         0,
         1},
        {"and falls on the next tick",
         {{0, 400, 240, 432}, {240, 407, 800, 432}},
         {},
         272,
         400,
         4,
         0,
         -1,
         2,
         279.7,
         400.6,
         3.4,
         0.6,
         0},
        {"a 16 px jump meets a ceiling 10 px above the head",
         {kFloor, {100, 270, 300, 280}},
         {},
         200,
         400,
         0,
         -16,
         -1,
         1,
         200,
         390,
         0,
         0,
         1},
        {"and falls from the next tick on",
         {kFloor, {100, 270, 300, 280}},
         {},
         200,
         400,
         0,
         -16,
         -1,
         2,
         200,
         390.6,
         0,
         0.6,
         0},
        {"rising through a platform from below",
         {kFloor},
         {{100, 380, 300, 396}},
         200,
         400,
         0,
         -8,
         -1,
         1,
         200,
         392.6,
         0,
         -7.4,
         0},
        {"standing on a platform",
         {kFloor},
         {{100, 380, 300, 396}},
         200,
         380,
         0,
         0,
         -1,
         3,
         200,
         380,
         0,
         0,
         1},
        {"falling onto a platform",
         {kFloor},
         {{100, 380, 300, 396}},
         200,
         376,
         0,
         5,
         -1,
         1,
         200,
         380,
         0,
         0,
         1},
        {"dropping through a platform one pixel down",
         {kFloor},
         {{100, 380, 300, 396}},
         200,
         381,
         0,
         0,
         -1,
         1,
         200,
         381.6,
         0,
         0.6,
         0},
        {"the left edge of the room", {kFloor}, {}, 40, 400, -8, 0, -1, 1, 36, 400, -7.7, 0, 1},
        {"hit-stop holds the speed", {kFloor}, {}, 200, 400, 4, 0, 1, 1, 200, 400, 4, 0, 1},
        {"and it acts when the hit-stop ends",
         {kFloor},
         {},
         200,
         400,
         4,
         0,
         1,
         2,
         204,
         400,
         3.7,
         0,
         1},
    };
    for (const Case& c : cases) {
        // Collects the boxes as well as the actor, because boxes left from one row would be in the
        // way in the next.
        std::vector<eng::InstId> made;
        for (const Box& b : c.solids) made.push_back(place<block_0>(b).id());
        std::vector<block_jt_0*> platforms;
        for (const Box& b : c.platforms) {
            platforms.push_back(&place<block_jt_0>(b));
            made.push_back(platforms.back()->id());
        }
        sys_entity& e = actor_at(0, c.x, c.y);
        made.push_back(e.id());
        e.sspeed = c.sspeed;
        e.wspeed = c.wspeed;
        e.e_stiff = c.stiff;
        tick(e, c.ticks);
        // The sums of 0.3, 0.6 and the root are not exact in floating point, so a tiny tolerance
        // is allowed.
        EXPECT_NEAR(e.x, c.want_x, 1e-9) << c.name;
        EXPECT_NEAR(e.y, c.want_y, 1e-9) << c.name;
        EXPECT_NEAR(e.sspeed, c.want_sspeed, 1e-9) << c.name;
        EXPECT_NEAR(e.wspeed, c.want_wspeed, 1e-9) << c.name;
        EXPECT_EQ(e.is_ground, c.want_ground) << c.name;
        // Platforms must come out of the tick not solid, whether the actor landed, passed through
        // or never touched them.
        for (const block_jt_0* p : platforms) EXPECT_FALSE(p->solid) << c.name;
        for (eng::InstId id : made) run.world.destroy(id);
    }
}

TEST_F(Tick, AHeadBumpRaisesDustAtTheTopEdgeWithoutALandingSound) {
    place<block_0>(kFloor);
    place<block_0>({100, 270, 300, 280});
    sys_entity& e = actor_at(0, 200, 400);
    // Creating the actor may have logged sounds, and only those of the tick count.
    run.audio.clear_calls();
    const int before = front_particles();
    // The head is 10 px below the block, so the jump hits it within the one tick.
    e.wspeed = -16;
    tick(e);
    EXPECT_EQ(front_particles() - before, 5);
    EXPECT_TRUE(plays().empty());
}

TEST_F(Tick, APlayerTypeWalkingOffALedgeStartsTheFallOnceAndLandsIntoTheLandingMotion) {
    place<block_0>({0, 300, 240, 332});
    place<block_0>(kFloor);
    sys_entity& e = actor_at(0, 272, 300);
    e.e_skill_limit = 1;
    e.e_attack_limit = 1;
    e.sspeed = 4;
    // The mask's left edge starts at 236 and the ledge ends at 240. The first tick reaches the end
    // and keeps the height; the second one starts the fall.
    tick(e, 2);
    EXPECT_EQ(e.e_stand, 3);
    EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kFallStart).sprite);
    EXPECT_EQ(e.timeline_index, e.e_sprite.row(motion::kFallStart).timeline);
    // A motion that started again would put its timeline back at 0.
    e.timeline_position = 5;
    int ticks = 0;
    while (e.is_ground == 0 && ticks++ < 60) tick(e);
    EXPECT_EQ(e.timeline_position, 0);
    EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kLanding).sprite);
    EXPECT_EQ(e.timeline_index, e.e_sprite.row(motion::kLanding).timeline);
    EXPECT_EQ(e.e_stand, 3.5);
    // The contact move steps whole pixels from where the fall left it.
    EXPECT_GT(e.bbox_bottom(), 399);
    EXPECT_LE(e.bbox_bottom(), 400);
    EXPECT_EQ(e.e_skill_limit + e.e_attack_limit, 0);
}

TEST_F(Tick, ALandingEndsTheMoveOnlyFromTheAirOrTheAirAttack) {
    place<block_0>(kFloor);
    struct Case {
        const char* name;
        eng::Real stand;
        int motion;
        eng::Real want_stand;
        int want_motion;
        // Only the two rows at stand 5 bring the speed ratio back from 2 to 1, even where the
        // skill itself goes on. The airborne and the hurt row keep 2.
        eng::Real want_ratio;
    };
    const Case cases[] = {
        {"airborne", 3, motion::kFalling, 3.5, motion::kLanding, 2},
        {"air attack", 5, motion::kAirAttack, 3.5, motion::kLanding, 1},
        {"a skill in the air goes on", 5, 29, 5, 29, 1},
        {"hurt", 4, motion::kHurt, 4, motion::kHurt, 2},
    };
    for (const Case& c : cases) {
        // Starts 4 px above the floor with speed 4, so the one tick below is the landing.
        sys_entity& e = actor_at(0, 200, 396);
        re_e_motion(e, c.motion, 1, 1, 0);
        e.e_stand = c.stand;
        e.ratio_sspeed = 2;
        e.temp_double_key = 37;
        e.key_input_attack_pressed = 1;
        e.wspeed = 4;
        tick(e);
        EXPECT_EQ(e.y, 400) << c.name;
        EXPECT_EQ(e.e_stand, c.want_stand) << c.name;
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(c.want_motion).sprite) << c.name;
        EXPECT_EQ(e.ratio_sspeed, c.want_ratio) << c.name;
        // The double key is cleared in the same rows as the speed ratio, so the wanted ratio
        // serves for both checks.
        EXPECT_EQ(e.temp_double_key, c.want_ratio == 1 ? 0 : 37) << c.name;
        // Only the landing motion drops the buffered presses.
        EXPECT_EQ(e.key_input_attack_pressed, c.want_motion == motion::kLanding ? 0 : 1) << c.name;
        run.world.destroy(e.id());
    }
}

TEST_F(Tick, AMonsterLandsWithoutALandingMotionAndStandsOnTheFirstTickWithoutSpeed) {
    place<block_0>(kFloor);
    sys_entity& e = actor_at(1002, 200, 396);
    e.e_stand = 3;
    re_e_motion(e, motion::kFalling, 1, 1, 0);
    e.wspeed = 4;
    tick(e);
    EXPECT_EQ(e.y, 400);
    EXPECT_EQ(e.e_stand, 3);
    EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kFalling).sprite);
    // The landing tick still had speed and left stand and motion alone. This one starts at rest,
    // and that is what turns the monster to idle.
    tick(e);
    EXPECT_EQ(e.e_stand, 0);
    EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kIdle).sprite);
}

TEST_F(Tick, ALandingFasterThan3RaisesDustAndTheLandingSound) {
    place<block_0>(kFloor);
    struct Case {
        const char* name;
        eng::Real wspeed;
        bool visible;
        int particles;
        bool sound;
    };
    const Case cases[] = {
        {"fast", 4, true, 5, true},
        {"3 is soft", 3, true, 0, false},
        {"unseen", 4, false, 0, false},
    };
    for (const Case& c : cases) {
        // Starts as far above the floor as it moves in one tick, so that each row lands on its
        // first tick. The limit itself is still soft: exactly 3 gives no dust and no sound.
        sys_entity& e = actor_at(1002, 200, 400 - c.wspeed);
        e.visible = c.visible;
        e.wspeed = c.wspeed;
        run.audio.clear_calls();
        const int before = front_particles();
        tick(e);
        EXPECT_EQ(e.y, 400) << c.name;
        EXPECT_EQ(front_particles() - before, c.particles) << c.name;
        EXPECT_EQ(!plays().empty(), c.sound) << c.name;
        run.world.destroy(e.id());
    }
}

TEST_F(Tick, AFrozenActorStillFallsAndSlidesButItsMoveStandsStill) {
    delta_current = 1;
    // No floor is placed in this test, so the actor has room to fall.
    sys_entity& e = actor_at(0, 200, 200);
    re_e_motion(e, motion::kFallStart, 1, 1, 0);
    e.e_stand = 3;
    e.e_buff[kBuffFrozen][0] = 30;
    e.sspeed = 4;
    tick(e);
    EXPECT_GT(e.y, 200);
    EXPECT_GT(e.x, 200);
    EXPECT_FALSE(e.timeline_running);
    EXPECT_EQ(e.image_speed, 0);
    // With the buff off, the timeline runs again at the speed it had before the freeze.
    e.e_buff[kBuffFrozen][0] = -1;
    tick(e);
    EXPECT_TRUE(e.timeline_running);
    EXPECT_DOUBLE_EQ(e.timeline_speed, e.timeline_speed_orig);
}

TEST_F(Tick, TheComboProtectionCountClearsOnlyOnceItsTimeRanDownOutsideHurt) {
    place<block_0>(kFloor);
    sys_entity& e = actor_at(1002, 200, 400);
    e.hit_b_recover_time = 2;
    e.hit_b_recover_stock = 3;
    e.e_motion_delay = 2;  // hurt: the time waits
    e.e_stand = 4;
    // The time stays at 2 for these two ticks of hurt. The next two bring it to 0 with the count
    // still at 3, and only the fifth tick, which finds the time at 0, clears the count.
    tick(e, 2);
    EXPECT_EQ(e.hit_b_recover_time, 2);
    tick(e, 2);
    EXPECT_EQ(e.hit_b_recover_time, 0);
    EXPECT_EQ(e.hit_b_recover_stock, 3);
    tick(e);
    EXPECT_EQ(e.hit_b_recover_stock, 0);
}

TEST_F(Tick, TheActorOnAPlatformNamesItAndLeavesItNotSolid) {
    place<block_0>(kFloor);
    auto& platform = place<block_jt_0>({100, 380, 300, 396});
    sys_entity& e = actor_at(1002, 200, 380);
    tick(e);
    EXPECT_EQ(e.local_passsolid, platform.id());
    EXPECT_EQ(e.is_ground, 1);
    EXPECT_FALSE(platform.solid);
    // Past the platform's right edge at 300, so nothing is left under the actor to name.
    e.x = 500;
    tick(e);
    EXPECT_EQ(e.local_passsolid, eng::kNoone);
}

}  // namespace
}  // namespace vm
