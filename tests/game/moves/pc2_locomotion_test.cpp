#include <gtest/gtest.h>

#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Timelines: the shared landing and skid, character 2's own moves.
constexpr int kTlLanding = 27, kTlSkid = 29;
constexpr int kTlBackStep = 56, kTlJumpStart = 68, kTlDash = 69;

class Pc2Locomotion : public MoveRoom {
  protected:
    sys_entity& pc2(eng::Real x = 400) {
        sys_entity& e = actor(2, x, 0, 1);
        e.e_status_3[4] = 1;
        return e;
    }
    // Two taps of a direction in two frames, the direction held.
    void double_tap(sys_entity& e, int dir) {
        int VirtualController::*held =
            dir > 0 ? &VirtualController::key_input_right : &VirtualController::key_input_left;
        int VirtualController::*pressed = dir > 0 ? &VirtualController::key_input_right_pressed
                                                  : &VirtualController::key_input_left_pressed;
        e.*held = 1;
        e.*pressed = 1;
        game.frames(1);
        e.*pressed = 1;
        game.frames(1);
    }
};

// Standing still the back step slides 16 away from the facing and hops; a
// held direction turns the actor first. It waits in the air at its moment
// 3 and lands.
TEST_F(Pc2Locomotion, TheBackStepTurnsDashesBackWaitsInTheAirAndLands) {
    struct Case {
        const char* name;
        eng::Real facing;
        int held;  // -1 left, 1 right, 0 none
        eng::Real want_facing, want_sspeed;
    };
    const Case cases[] = {
        {"standing still", 1, 0, 1, -16},
        {"facing left", -1, 0, -1, 16},
        {"the opposite direction held", 1, -1, -1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc2();
        e.e_direction = c.facing;
        e.key_input_left = c.held < 0 ? 1 : 0;
        e.key_input_right = c.held > 0 ? 1 : 0;
        e.key_input_sp_pressed = 1;
        game.frames(1);
        ASSERT_EQ(e.timeline_index, kTlBackStep);
        EXPECT_GE(e.e_sp_time, 178) << "the cooldown of 180 ticks started";
        EXPECT_EQ(e.e_direction, c.want_facing);
        EXPECT_LT(e.wspeed, 0);
        EXPECT_EQ(e.motion_blur, 1);
        EXPECT_NEAR(e.sspeed, c.want_sspeed, 1);
        e.key_input_left = e.key_input_right = 0;

        int held = 0;
        for (int n = 0; n < 120 && e.timeline_index == kTlBackStep; ++n) {
            game.frames(1);
            if (e.timeline_position.value() == 4 && e.is_ground == 0) ++held;
        }
        EXPECT_GT(held, 3);
        EXPECT_EQ(e.timeline_index, kTlLanding);
        EXPECT_EQ(e.e_stand, 3.5);
        EXPECT_EQ(e.motion_blur, 0);
        run.world.destroy(e.id());
    }
}

// Let go before the take-off the jump is a short hop at full horizontal
// speed; held it is the full jump with half the speed.
TEST_F(Pc2Locomotion, TheTakeOffFollowsTheJumpKeyHeldOrReleased) {
    for (const int held : {1, 0}) {
        SCOPED_TRACE(held);
        sys_entity& e = pc2();
        e.e_stand = 3.5;
        e.temp_max_jump = e.e_physics[6];
        re_e_motion(e, motion::kJumpStart, 1, 0, 1);
        ASSERT_EQ(e.timeline_index, kTlJumpStart);
        e.key_input_jump = held;
        e.sspeed = 4;
        moments(e, 0, 2);
        EXPECT_NEAR(e.wspeed, -e.e_physics[6] * (held == 1 ? 1 : 0.78), 1e-9);
        EXPECT_EQ(e.sspeed, held == 1 ? 2 : 4);
        EXPECT_EQ(e.e_stand, 3);
        run.world.destroy(e.id());
    }
}

// A double tap on the ground bursts forward at 22 with the run's top speed
// and ends in the skid; a second Dash needs a new double tap.
TEST_F(Pc2Locomotion, TheDashOnTheGroundBurstsAndEndsInTheSkid) {
    for (const int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        sys_entity& e = pc2();
        double_tap(e, dir);
        ASSERT_EQ(e.timeline_index, kTlDash);
        EXPECT_EQ(e.e_stand, 5);
        EXPECT_EQ(e.e_direction, dir);
        EXPECT_EQ(e.ratio_sspeed, 2);
        EXPECT_NEAR(e.sspeed, 22 * dir, 1);
        EXPECT_EQ(e.wspeed, 0);
        EXPECT_EQ(e.e_mc_skill, 1);
        for (int n = 0; n < 60 && e.timeline_index == kTlDash; ++n) game.frames(1);
        EXPECT_EQ(e.timeline_index, kTlSkid);
        EXPECT_EQ(e.e_stand, 2.5);
        EXPECT_EQ(e.ratio_sspeed, 1);
        EXPECT_EQ(e.temp_double_key, 0);
        EXPECT_EQ(e.e_ai_run_time, -1);
        EXPECT_EQ(e.key_input_left + e.key_input_right, 0);
        // One more tap is a first tap again.
        for (int n = 0; n < 60 && e.e_stand != 0; ++n) game.frames(1);
        (dir > 0 ? e.key_input_right_pressed : e.key_input_left_pressed) = 1;
        game.frames(1);
        EXPECT_NE(e.timeline_index, kTlDash);
        run.world.destroy(e.id());
    }
}

// In the air the Dash also lifts by 6, holds at its moment 3 until the
// ground and ends in the skid; a Dash that leaves the ground after its
// hold settles in the air.
TEST_F(Pc2Locomotion, TheDashInTheAirLiftsHoldsUntilTheGroundAndSkids) {
    sys_entity& e = pc2();
    e.y = kFloorY - 150;
    game.frames(1);
    ASSERT_EQ(e.e_stand, 3);
    double_tap(e, 1);
    ASSERT_EQ(e.timeline_index, kTlDash);
    EXPECT_LT(e.wspeed, -5);
    EXPECT_NEAR(e.sspeed, 22, 1);
    int held = 0;
    for (int n = 0; n < 200 && e.timeline_index == kTlDash; ++n) {
        game.frames(1);
        if (e.timeline_index == kTlDash && e.timeline_position.value() == 3) ++held;
    }
    EXPECT_GT(held, 3);
    EXPECT_EQ(e.timeline_index, kTlSkid);
    EXPECT_EQ(e.e_stand, 2.5);
    run.world.destroy(e.id());

    sys_entity& off = pc2();
    off.e_stand = 2;
    re_e_motion(off, motion::kRun, 1, 0, 1);
    moments(off, 0, 4);
    off.is_ground = 0;
    moment(off, 5);
    EXPECT_EQ(off.e_stand, 0.5);
    EXPECT_EQ(off.timeline_index, -1);
    EXPECT_EQ(off.ratio_sspeed, 1);
}

}  // namespace
}  // namespace vm
