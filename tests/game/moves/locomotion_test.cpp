#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/sound.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class Locomotion : public MoveRoom {
  protected:
    // As a jump press on the ground starts it.
    static void jump_start(sys_entity& e) {
        e.e_stand = 3.5;
        e.temp_max_jump = e.e_physics[6];
        re_e_motion(e, motion::kJumpStart, 1, 0, 1);
    }
    // Frames until the actor stands (e_stand 0), at most `limit`; -1 if never.
    int frames_to_standing(const sys_entity& e, int limit) {
        for (int n = 1; n <= limit; ++n) {
            game.frames(1);
            if (e.e_stand == 0) return n;
        }
        return -1;
    }
};

// Let go before the take-off the jump is a short hop at full horizontal
// speed; held it is the full jump with half the speed.
TEST_F(Locomotion, TheTakeOffSpeedsFollowTheJumpKeyHeldOrReleased) {
    struct Case {
        const char* name;
        int held;
        eng::Real sspeed;
        eng::Real want_wspeed, want_sspeed;
    };
    const Case cases[] = {
        {"held", 1, 4, -16.2, 2},
        {"released", 0, 4, -16.2 * 0.78, 4},
        {"released standing", 0, 0, -16.2 * 0.78, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = fighter();
        jump_start(e);
        e.key_input_jump = c.held;
        e.sspeed = c.sspeed;
        moments(e, 0, 2);
        EXPECT_NEAR(e.wspeed, c.want_wspeed, 1e-9);
        EXPECT_NEAR(e.temp_max_jump, -c.want_wspeed, 1e-9);
        EXPECT_EQ(e.sspeed, c.want_sspeed);
        EXPECT_EQ(e.e_stand, 3);
        run.world.destroy(e.id());
    }
}

// The whole jump in frames: the jump start hands over to the rising pose,
// the fall start to the falling pose, and the landing settles to standing.
TEST_F(Locomotion, AJumpRunsThroughItsPosesAndLandsToStanding) {
    sys_entity& e = fighter();
    e.key_input_jump = 1;
    jump_start(e);
    std::vector<int> seen;
    for (int n = 0; n < 120 && e.e_stand != 0; ++n) {
        game.frames(1);
        const int tl = e.timeline_index;
        if (seen.empty() || seen.back() != tl) seen.push_back(tl);
    }
    // Jump start 24, rising 26, fall start 28, falling 25, landing 27, and
    // after the landing's settle no timeline. The contact move stops short
    // of the floor by the fraction of a pixel its whole steps leave, so the
    // last pixel may be fallen again (fall start, landing) before it stands.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5),
              (std::vector<int>{24, 26, 28, 25, 27}));
    EXPECT_EQ(std::vector<int>(seen.end() - 2, seen.end()), (std::vector<int>{27, -1}));
    EXPECT_EQ(e.e_stand, 0);
    EXPECT_NEAR(e.y.value(), kFloorY, 1);
}

// A drop through a platform starts the jump start too, but the actor falls
// at once and the fall start replaces the jump start before its take-off.
TEST_F(Locomotion, ADropThroughAPlatformFallsWithoutTakingOff) {
    auto* platform = run.world.create<block_jt_0>(300, 300);
    platform->image_xscale = 200.0 / kBlockSpriteSize;
    platform->image_yscale = 16.0 / kBlockSpriteSize;
    sys_entity& e = actor(0, 400, 0, 1);
    e.y = 300;
    game.frames(2);
    ASSERT_EQ(e.is_ground, 1);
    ASSERT_EQ(e.e_stand, 0);
    e.key_input_down = 1;
    e.key_input_jump = 1;
    e.key_input_jump_pressed = 1;
    std::vector<int> seen;
    eng::Real lowest_wspeed = 0;
    for (int n = 0; n < 120 && !(e.is_ground == 1 && e.y.value() > 390 && e.e_stand == 0); ++n) {
        game.frames(1);
        lowest_wspeed = std::min(lowest_wspeed, e.wspeed);
        const int tl = e.timeline_index;
        if (seen.empty() || seen.back() != tl) seen.push_back(tl);
    }
    EXPECT_EQ(lowest_wspeed, 0);
    ASSERT_GE(seen.size(), 3u);
    // Jump start 24, then at once the fall start 28 and the falling pose 25.
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 3), (std::vector<int>{24, 28, 25}));
    EXPECT_NEAR(e.y.value(), kFloorY, 1);
}

// The landing settles after its last moment; the skid repeats its first
// moment until the friction has brought the speed to exactly 0.
TEST_F(Locomotion, TheLandingAndTheSkidEndInStanding) {
    struct Case {
        const char* name;
        int motion;
        eng::Real stand, sspeed;
        bool visible;
        int min_frames, max_frames;
    };
    const Case cases[] = {
        // Three moments at 0.4 a tick, then one tick to stand.
        {"landing", motion::kLanding, 3.5, 0, true, 6, 7},
        // 4 / 0.3 takes 14 ticks to stop, and the skid sees it within its
        // next pass.
        {"skid at 4", motion::kSkid, 2.5, 4, true, 15, 19},
        {"skid already still", motion::kSkid, 2.5, 0, true, 1, 2},
        {"skid of an invisible actor", motion::kSkid, 2.5, 4, false, 15, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = fighter();
        re_e_motion(e, c.motion, 1, 1, 0);
        e.e_stand = c.stand;
        e.sspeed = c.sspeed;
        e.visible = c.visible;
        const int n = frames_to_standing(e, 60);
        EXPECT_GE(n, c.min_frames);
        EXPECT_LE(n, c.max_frames);
        EXPECT_EQ(e.sspeed, 0);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kIdle).sprite);
        run.world.destroy(e.id());
    }
}

// The skid's second moment jumps back to the first, and a skid that still
// slides stays in it.
TEST_F(Locomotion, TheSkidHoldsWhileItSlides) {
    sys_entity& e = fighter();
    re_e_motion(e, motion::kSkid, 1, 1, 0);
    e.e_stand = 2.5;
    e.sspeed = 30;  // far more than the frames below can stop
    for (int n = 0; n < 20; ++n) {
        game.frames(1);
        ASSERT_EQ(e.timeline_index, timeline_of(e, motion::kSkid));
        ASSERT_LT(e.timeline_position.value(), 1.0);
        ASSERT_EQ(e.e_stand, 2.5);
    }
}

// The run cycles through its eight frames and plays its footstep (one of
// two codes) twice per cycle.
TEST_F(Locomotion, TheRunLoopsItsEightFramesWithTwoFootsteps) {
    sys_entity& e = fighter(100);
    e.e_stand = 2;
    e.key_input_right = 1;
    e.ratio_sspeed = 2;
    re_e_motion(e, motion::kRun, 1, 1, 1);
    run.audio.clear_calls();
    // Two whole cycles: until the third one shows its first frame.
    std::vector<int> frames_shown;
    for (int n = 0; n < 200 && frames_shown.size() < 17; ++n) {
        game.frames(1);
        const int f = static_cast<int>(e.image_index);
        if (frames_shown.empty() || frames_shown.back() != f) frames_shown.push_back(f);
    }
    EXPECT_EQ(frames_shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0}));
    int steps = 0;
    for (const int code : {51, 52}) {
        const std::string play = "play " + std::to_string(sound_of_code(code)) + " ";
        for (const std::string& call : run.audio.calls())
            if (call.rfind(play, 0) == 0) ++steps;
    }
    EXPECT_EQ(steps, 4);
}

// The back step turns by the held direction, slides backward from the new
// facing and hops; in the air its fourth moment jumps to its own time each
// frame, and back on the ground it lands.
TEST_F(Locomotion, TheBackStepWaitsInTheAirOnItsOwnMomentAndLands) {
    sys_entity& e = fighter();
    e.e_direction = -1;
    e.key_input_right = 1;
    ASSERT_EQ(re_entity_skill_cast(e, 57), 1);
    game.frames(1);
    EXPECT_EQ(e.e_direction, 1);
    EXPECT_LT(e.sspeed, 0);
    EXPECT_EQ(e.motion_blur, 1);
    e.key_input_right = 0;

    int held_frames = 0;
    int n = 0;
    for (; n < 120 && e.timeline_index == timeline_of(e, motion::kBackStep); ++n) {
        game.frames(1);
        if (e.timeline_position.value() == 4 && e.is_ground == 0) ++held_frames;
    }
    EXPECT_GT(held_frames, 3);
    // Back on the ground it went to moment 4, which hands over to the landing.
    EXPECT_EQ(e.timeline_index, timeline_of(e, motion::kLanding));
    EXPECT_EQ(e.e_stand, 3.5);
    EXPECT_EQ(e.motion_blur, 0);
    EXPECT_NEAR(e.y.value(), kFloorY, 1);
}

}  // namespace
}  // namespace vm
