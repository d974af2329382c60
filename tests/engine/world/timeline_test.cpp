#include "engine/world/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

class tl_actor final : public eng::Instance {
  public:
    bool grounded = false;
    std::vector<std::string> log;
};

class TimelineTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::define_type<tl_actor>("tl_actor"); }

    // A moment that only notes that it ran, with the frame it ran in.
    eng::Moment note(eng::Real t, std::string what) {
        return {t, [this, what](eng::Instance& i) {
                    static_cast<tl_actor&>(i).log.push_back(what + "@" + std::to_string(frame));
                }};
    }
    tl_actor& start(int timeline, eng::Real speed, bool loop = false) {
        auto* a = run.world.create<tl_actor>(0, 0);
        a->timeline_index = timeline;
        a->timeline_position = 0;
        a->timeline_speed = speed;
        a->timeline_running = true;
        a->timeline_loop = loop;
        return *a;
    }
    void frames(tl_actor& a, int n) {
        for (int k = 0; k < n; ++k) {
            ++frame;
            run.timelines.advance(a);
        }
    }
    eng::Runtime run;
    int frame = 0;
};

TEST_F(TimelineTest, RunsTheMomentsOfTheHalfOpenWindowAtEachSpeed) {
    run.timelines.define(0, "tl_three",
                         {note(2, "m2"), note(0, "m0"), note(1, "m1")});  // any order given
    struct Case {
        eng::Real speed;
        int frames;
        std::vector<std::string> expect;
        eng::Real position;
    };
    const Case cases[] = {
        // 0.35: windows [0,.35) [.35,.7) [.7,1.05) [1.05,1.4) [1.4,1.75) [1.75,2.1)
        {0.35, 6, {"m0@1", "m1@3", "m2@6"}, 0.35 * 6},
        {1, 3, {"m0@1", "m1@2", "m2@3"}, 3},
        {2, 2, {"m0@1", "m1@1", "m2@2"}, 4},  // several moments of one frame, in time order
        {0, 5, {}, 0},
        {-1, 2, {}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        frame = 0;
        auto& a = start(0, c.speed);
        frames(a, c.frames);
        EXPECT_EQ(a.log, c.expect);
        EXPECT_NEAR(a.timeline_position, c.position, 1e-9);
    }
}

TEST_F(TimelineTest, AJumpToItsOwnTimeRepeatsTheMomentNextFrame) {
    // Moment 1 waits for the ground: while airborne it jumps to its own time.
    // The jump does not change the value, yet it must end the frame's run.
    run.timelines.define(0, "tl_wait",
                         {note(0, "m0"),
                          {5,
                           [this](eng::Instance& i) {
                               auto& a = static_cast<tl_actor&>(i);
                               a.log.push_back("wait@" + std::to_string(frame));
                               if (!a.grounded) a.timeline_position = 5;
                               a.log.push_back("rest of wait");  // the moment's own steps still run
                           }},
                          note(5.5, "same window"),
                          note(6, "m2")});
    auto& a = start(0, 1);
    a.timeline_position = 5;
    frames(a, 3);
    EXPECT_EQ(a.timeline_position, 5);
    a.grounded = true;
    frames(a, 2);
    EXPECT_EQ(a.log, (std::vector<std::string>{"wait@1", "rest of wait", "wait@2", "rest of wait",
                                               "wait@3", "rest of wait", "wait@4", "rest of wait",
                                               "same window@4", "m2@5"}));
}

TEST_F(TimelineTest, AMomentThatStartsAnotherMotionEndsTheMove) {
    run.timelines.define(0, "tl_attack",
                         {{0,
                           [](eng::Instance& i) {
                               auto& a = static_cast<tl_actor&>(i);
                               // What a motion start does: new index, position 0, speed kept.
                               a.timeline_index = 1;
                               a.timeline_position = 0;
                               a.log.push_back("hand over");
                           }},
                          note(0.5, "attack late")});
    run.timelines.define(1, "tl_next", {note(0, "next m0"), note(1, "next m1")});
    auto& a = start(0, 1.5);
    frames(a, 2);
    EXPECT_EQ(a.log, (std::vector<std::string>{"hand over", "next m0@2", "next m1@2"}));
    EXPECT_EQ(a.timeline_index, 1);
    EXPECT_EQ(a.timeline_speed, 1.5);
    EXPECT_EQ(a.timeline_position, 1.5);

    // Stopping the timeline inside a moment also ends the run.
    run.timelines.define(
        2, "tl_stop",
        {{0, [](eng::Instance& i) { i.timeline_running = false; }}, note(0.5, "after stop")});
    auto& b = start(2, 1);
    frames(b, 2);
    EXPECT_TRUE(b.log.empty());
}

// A moment that only stops the timeline is not a jump: the position still
// moves on past it, so resuming goes on from there instead of stopping again.
TEST_F(TimelineTest, AMomentThatOnlyStopsTheTimelineStillAdvancesItSoResumingDoesNotRepeatIt) {
    run.timelines.define(0, "tl_pause",
                         {{1,
                           [this](eng::Instance& i) {
                               auto& a = static_cast<tl_actor&>(i);
                               a.log.push_back("stop@" + std::to_string(frame));
                               a.timeline_running = false;
                           }},
                          note(1.5, "same window"),
                          note(2, "after resume")});
    auto& a = start(0, 1);
    a.timeline_position = 1;
    frames(a, 3);  // stopped after the first: the others run nothing
    EXPECT_FALSE(a.timeline_running);
    EXPECT_EQ(a.timeline_position, 2);
    a.timeline_running = true;
    frames(a, 1);
    EXPECT_EQ(a.log, (std::vector<std::string>{"stop@1", "after resume@4"}));
    EXPECT_EQ(a.timeline_position, 3);
}

TEST_F(TimelineTest, ALoopingTimelineStartsAgainAfterItsLastMoment) {
    run.timelines.define(0, "tl_loop", {note(0, "a"), note(1, "b"), note(2, "c")});
    auto& looped = start(0, 1, true);
    frames(looped, 7);
    EXPECT_EQ(looped.log,
              (std::vector<std::string>{"a@1", "b@2", "c@3", "a@4", "b@5", "c@6", "a@7"}));
    frame = 0;
    auto& once = start(0, 1, false);
    frames(once, 6);
    EXPECT_EQ(once.log, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    EXPECT_TRUE(once.timeline_running);
}

TEST_F(TimelineTest, OnlyRunningTimelinesOfActiveInstancesAdvanceInTheFrame) {
    run.timelines.define(0, "tl_count", {note(0, "x"), note(1, "y")});
    auto& a = start(0, 1);
    auto& b = start(0, 1);
    auto& c = start(0, 1);
    b.timeline_running = false;
    run.world.deactivate(c.id());
    run.frame();
    EXPECT_EQ(a.log.size(), 1u);
    EXPECT_TRUE(b.log.empty());
    EXPECT_TRUE(c.log.empty());
    // A write from outside the runner (a hit moving the move to time 80) only
    // sets where the next frame goes on.
    a.timeline_position = 80;
    run.frame();
    EXPECT_EQ(a.timeline_position, 81);
    EXPECT_FALSE(run.timelines.define(0, "other", {}));
    EXPECT_EQ(run.timelines.find("tl_count"), 0);
    EXPECT_EQ(run.timelines.find("none"), -1);
}

}  // namespace
