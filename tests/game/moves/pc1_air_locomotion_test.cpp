#include <gtest/gtest.h>

#include <vector>

#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kSkillAxe = 32, kSkillDoubleJump = 36, kSkillSting = 31;
// Timelines: the landing, rising, fall start, character 1's own moves.
constexpr int kTlLanding = 27, kTlRising = 26, kTlFallStart = 28;
constexpr int kTlAirAttack = 34, kTlStingKick = 46, kTlDoubleJump = 49, kTlAxeHeel = 50;
constexpr int kTlBackStep = 51, kTlRun = 52, kTlSkid = 54;

class Pc1AirAndLocomotion : public MoveRoom {
  protected:
    sys_entity& pc1(eng::Real x = 400) {
        sys_entity& e = actor(1, x, 0, 1);
        e.e_status_3[4] = 1;
        return e;
    }
    // Puts the actor in the air and lets the logic tick give it its pose.
    void lift(sys_entity& e, eng::Real y) {
        e.y = y;
        game.frames(1);
        ASSERT_EQ(e.is_ground, 0);
        ASSERT_EQ(e.e_stand, 3);
    }
    // A dummy monster: no AI, too much HP to die.
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;
        return m;
    }
};

// Axe Heel dives until it strikes or lands. A strike jumps the move to its
// bounce after the hit-stop: the actor springs up and back, its attacks are
// blocked until it lands, and the air poses follow. A miss lands at the
// landing moment, also when cast just above the ground.
TEST_F(Pc1AirAndLocomotion, AxeHeelBouncesOffWhatItStrikesAndLandsWhenItMisses) {
    struct Case {
        const char* name;
        eng::Real height;
        bool target;
    };
    const Case cases[] = {
        {"a strike", 150, true},
        {"a miss", 150, false},
        {"a miss just above the ground", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        learn(e, kSkillAxe);
        sys_entity* m = c.target ? &dummy(440) : nullptr;
        lift(e, kFloorY - c.height);
        e.key_input_down = 1;
        e.key_input_attack_pressed = 1;
        game.frames(1);
        ASSERT_EQ(e.timeline_index, kTlAxeHeel);
        e.key_input_down = 0;

        const eng::Real hp = m != nullptr ? m->e_status_1[1] : 0;
        int hits = 0;
        eng::Real hit_stiff = -1, target_stiff = -1;
        bool bounced = false, blocked_in_air = false, attacked_after_bounce = false;
        std::vector<int> after;  // the timelines after Axe Heel, in order
        for (int n = 0; n < 300 && e.e_stand != 0; ++n) {
            // Presses after the bounce, in the air, start nothing.
            if (bounced && e.is_ground == 0) e.key_input_attack_pressed = 1;
            game.frames(1);
            if (m != nullptr && m->e_status_1[1] < hp && hits == 0) {
                ++hits;
                hit_stiff = e.e_stiff;
                target_stiff = m->e_stiff;
            }
            if (e.timeline_index == kTlAxeHeel && e.timeline_position.value() >= 80) bounced = true;
            if (e.e_attack_limit == 1 && e.is_ground == 0) blocked_in_air = true;
            if (bounced && e.timeline_index == kTlAirAttack) attacked_after_bounce = true;
            if (e.timeline_index != kTlAxeHeel && e.timeline_index >= 0 &&
                (after.empty() || after.back() != e.timeline_index))
                after.push_back(e.timeline_index);
        }
        EXPECT_EQ(e.e_stand, 0);
        EXPECT_EQ(e.e_attack_limit, 0) << "the landing clears the block";
        EXPECT_EQ(count<sys_deter>(), 0);
        ASSERT_FALSE(after.empty());
        if (c.target) {
            EXPECT_EQ(hits, 1);
            EXPECT_EQ(hit_stiff, 8);
            EXPECT_EQ(target_stiff, 10);
            EXPECT_TRUE(bounced);
            EXPECT_TRUE(blocked_in_air);
            EXPECT_FALSE(attacked_after_bounce);
            // Handed to the landing in mid-air, which the next logic tick
            // turns into an air pose; then the real landing.
            ASSERT_GE(after.size(), 3u);
            EXPECT_EQ(after[0], kTlLanding);
            EXPECT_TRUE(after[1] == kTlRising || after[1] == kTlFallStart) << after[1];
            EXPECT_EQ(after.back(), kTlLanding);
        } else {
            EXPECT_FALSE(bounced);
            EXPECT_FALSE(blocked_in_air);
            EXPECT_EQ(after, (std::vector<int>{kTlLanding}));
        }
        run.world.destroy(e.id());
        if (m != nullptr) run.world.destroy(m->id());
    }
}

// The Double jump once per airtime, from the air poses or an air window: a
// second jump press in the same airtime is refused and consumed, and the
// landing gives it back.
TEST_F(Pc1AirAndLocomotion, TheDoubleJumpComesOncePerAirtime) {
    sys_entity& e = pc1();
    learn(e, kSkillDoubleJump);
    lift(e, kFloorY - 200);
    e.key_input_jump_pressed = 1;
    game.frames(1);
    ASSERT_EQ(e.timeline_index, kTlDoubleJump);
    EXPECT_EQ(e.e_skill_limit, 1);
    EXPECT_EQ(e.e_stand, 5);
    for (int n = 0; n < 30 && e.timeline_index == kTlDoubleJump; ++n) game.frames(1);
    // Handed to the landing in mid-air, which the next logic tick turns into
    // the rising pose, jumping at 14.
    EXPECT_EQ(e.timeline_index, kTlLanding);
    game.frames(1);
    EXPECT_EQ(e.timeline_index, kTlRising);
    EXPECT_EQ(e.e_stand, 3);
    EXPECT_LT(e.wspeed, -12);

    e.key_input_jump_pressed = 1;
    game.frames(1);
    EXPECT_NE(e.timeline_index, kTlDoubleJump);
    EXPECT_EQ(e.key_input_jump_pressed, 0) << "the logic tick consumes the press";

    // The air attack's window tests it too, and refuses it as well.
    e.key_input_attack_pressed = 1;
    game.frames(1);
    ASSERT_EQ(e.timeline_index, kTlAirAttack);
    for (int n = 0; n < 20 && e.timeline_position.value() < 4; ++n) game.frames(1);
    e.key_input_jump_pressed = 1;
    game.frames(2);
    EXPECT_EQ(e.timeline_index, kTlAirAttack);

    for (int n = 0; n < 300 && e.e_stand != 0; ++n) game.frames(1);
    ASSERT_EQ(e.e_stand, 0);
    EXPECT_EQ(e.e_skill_limit, 0);
    lift(e, kFloorY - 200);
    e.key_input_jump_pressed = 1;
    game.frames(1);
    EXPECT_EQ(e.timeline_index, kTlDoubleJump);
}

// The back step turns by the held direction, dashes backward from the new
// facing and hops, waits in the air on its fourth moment and lands; during
// its cooldown or in the air the key starts nothing.
TEST_F(Pc1AirAndLocomotion, TheBackStepTurnsDashesBackWaitsInTheAirAndLands) {
    struct Case {
        const char* name;
        eng::Real facing;
        int held;  // -1 left, 1 right, 0 none
        eng::Real want_facing, want_sspeed;
    };
    const Case cases[] = {
        {"standing still", 1, 0, 1, -16},
        {"facing left", -1, 0, -1, 16},
        {"the opposite direction held", -1, 1, 1, -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        e.e_direction = c.facing;
        e.key_input_left = c.held < 0 ? 1 : 0;
        e.key_input_right = c.held > 0 ? 1 : 0;
        e.key_input_sp_pressed = 1;
        game.frames(1);
        ASSERT_EQ(e.timeline_index, kTlBackStep);
        EXPECT_GE(e.e_sp_time, 178) << "the cooldown of 180 ticks started";
        EXPECT_EQ(e.e_direction, c.want_facing);
        EXPECT_EQ(e.wspeed < 0, true);
        EXPECT_EQ(e.motion_blur, 1);
        e.key_input_left = e.key_input_right = 0;
        // The first frame's speed, before the friction takes any of it.
        EXPECT_NEAR(e.sspeed, c.want_sspeed, 1);
        EXPECT_EQ(e.sspeed * c.want_facing < 0, true);

        int held = 0;
        for (int n = 0; n < 120 && e.timeline_index == kTlBackStep; ++n) {
            game.frames(1);
            if (e.timeline_position.value() == 4 && e.is_ground == 0) ++held;
        }
        EXPECT_GT(held, 3);
        EXPECT_EQ(e.timeline_index, kTlLanding);
        EXPECT_EQ(e.e_stand, 3.5);
        EXPECT_EQ(e.motion_blur, 0);
        for (int n = 0; n < 60 && e.e_stand != 0; ++n) game.frames(1);

        // The cooldown still runs: the press waits.
        e.key_input_sp_pressed = 1;
        game.frames(1);
        EXPECT_NE(e.timeline_index, kTlBackStep);
        run.world.destroy(e.id());
    }

    sys_entity& e = pc1();
    lift(e, kFloorY - 200);
    e.key_input_sp_pressed = 1;
    game.frames(1);
    EXPECT_NE(e.timeline_index, kTlBackStep);
    EXPECT_EQ(e.e_sp_time, -1);
}

// Let go before the take-off the jump is a short hop at full horizontal
// speed; held it is the full jump of 16.2 with half the speed.
TEST_F(Pc1AirAndLocomotion, TheTakeOffFollowsTheJumpKeyHeldOrReleased) {
    struct Case {
        const char* name;
        int held;
        eng::Real want_wspeed, want_sspeed;
    };
    const Case cases[] = {
        {"held", 1, -16.2, 2},
        {"released", 0, -16.2 * 0.78, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        e.e_stand = 3.5;
        e.temp_max_jump = e.e_physics[6];
        re_e_motion(e, motion::kJumpStart, 1, 0, 1);
        ASSERT_EQ(e.timeline_index, 53);
        e.key_input_jump = c.held;
        e.sspeed = 4;
        moments(e, 0, 2);
        EXPECT_NEAR(e.wspeed, c.want_wspeed, 1e-9);
        EXPECT_EQ(e.sspeed, c.want_sspeed);
        EXPECT_EQ(e.e_stand, 3);
        run.world.destroy(e.id());
    }
}

// The skid steps through its ten frames again and again while it slides and
// stands once the speed is 0; Sting Kick hands over to it with a push, and
// a skid begun over an edge turns into the fall poses.
TEST_F(Pc1AirAndLocomotion, TheSkidEndsInStandingOrFallsOverAnEdge) {
    {
        sys_entity& e = pc1();
        re_e_motion(e, motion::kSkid, 1, 1, 0);
        e.e_stand = 2.5;
        e.sspeed = 8;
        std::vector<int> frames_shown;
        for (int n = 0; n < 120 && e.e_stand != 0; ++n) {
            game.frames(1);
            const int f = static_cast<int>(e.image_index);
            if (e.timeline_index == kTlSkid && (frames_shown.empty() || frames_shown.back() != f))
                frames_shown.push_back(f);
        }
        EXPECT_EQ(e.e_stand, 0);
        EXPECT_EQ(e.sspeed, 0);
        ASSERT_GE(frames_shown.size(), 11u);
        EXPECT_EQ(std::vector<int>(frames_shown.begin(), frames_shown.begin() + 11),
                  (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
        run.world.destroy(e.id());
    }
    {
        sys_entity& e = pc1();
        learn(e, kSkillSting);
        start(e, 29);
        ASSERT_EQ(e.timeline_index, kTlStingKick);
        const int n_moments = static_cast<int>(run.timelines.get(kTlStingKick)->moments.size());
        moments(e, 0, n_moments - 2);
        const eng::Real before = e.sspeed;
        moment(e, n_moments - 1);
        EXPECT_EQ(e.sspeed, before + 2);
        EXPECT_EQ(e.timeline_index, kTlSkid);
        EXPECT_EQ(e.e_stand, 2.5);
        run.world.destroy(e.id());
    }
    sys_entity& e = pc1();
    e.y = kFloorY - 200;
    re_e_motion(e, motion::kSkid, 1, 1, 0);
    e.e_stand = 2.5;
    std::vector<int> seen;
    for (int n = 0; n < 120 && e.e_stand != 0; ++n) {
        game.frames(1);
        if (seen.empty() || seen.back() != e.timeline_index) seen.push_back(e.timeline_index);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], kTlFallStart);
    EXPECT_EQ(seen.back(), -1) << "standing after the landing";
}

// The run shows frames 2 to 11, 0 and 1 and loops.
TEST_F(Pc1AirAndLocomotion, TheRunLoopsItsTwelveFrames) {
    sys_entity& e = pc1(100);
    e.e_stand = 2;
    e.key_input_right = 1;
    e.ratio_sspeed = 2;
    re_e_motion(e, motion::kRun, 1, 1, 1);
    ASSERT_EQ(e.timeline_index, kTlRun);
    std::vector<int> frames_shown;
    for (int n = 0; n < 200 && frames_shown.size() < 13; ++n) {
        game.frames(1);
        const int f = static_cast<int>(e.image_index);
        if (frames_shown.empty() || frames_shown.back() != f) frames_shown.push_back(f);
    }
    EXPECT_EQ(frames_shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}));
}

}  // namespace
}  // namespace vm
