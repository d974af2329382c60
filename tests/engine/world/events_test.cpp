/*
 * Checks how numbered user events and alarms find their handlers along a chain of instance types.
 * Each handler appends a line to one shared log, so a test compares the exact order in which
 * handlers ran, including those reached through event_inherited. The fixture defines the types and
 * empties the log before a test creates instances. User events are fired directly, while alarms
 * need a frame to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/world.h"

namespace {

std::vector<std::string> g_ran;

class ev_top : public eng::Instance {
  public:
    static void events(eng::EventTable<ev_top>& e) {
        e.user(0, &ev_top::top_0);
        e.user(1, &ev_top::top_1);
        e.user(2, &ev_top::top_2);
        e.alarm(0, &ev_top::top_alarm_0);
        e.alarm(1, &ev_top::top_alarm_1);
    }

  private:
    void top_0() {
        g_ran.push_back("top 0");
        event_inherited();  // no ancestor: nothing
    }
    void top_1() { g_ran.push_back("top 1"); }
    void top_2() { g_ran.push_back("top 2"); }
    void top_alarm_0() { g_ran.push_back("top alarm 0"); }
    void top_alarm_1() { g_ran.push_back("top alarm 1"); }
};

class ev_middle : public ev_top {
  public:
    static void events(eng::EventTable<ev_middle>& e) {
        e.user(1, &ev_middle::middle_1);
        e.alarm(1, &ev_middle::middle_alarm_1);
    }

  private:
    void middle_1() {
        g_ran.push_back("middle 1");
        event_inherited();
    }
    void middle_alarm_1() {
        g_ran.push_back("middle alarm 1");
        event_inherited();
    }
};

class ev_leaf final : public ev_middle {
  public:
    static void events(eng::EventTable<ev_leaf>& e) { e.user(2, &ev_leaf::leaf_2); }

  private:
    void leaf_2() {
        g_ran.push_back("leaf 2");
        // On a leaf, event 1 logs "middle 1" and "top 1" before this returns. The next call must
        // then resume event 2, not 1, which gives "leaf 2", "middle 1", "top 1", "top 2".
        event_user(1);      // a nested event, with an inherited call of its own
        event_inherited();  // still user event 2: the top's, as the middle has none
    }
};

// A class between two types that is not a type itself lends its events to
// the type below it, once.
class ev_shared : public ev_top {
  public:
    static void events(eng::EventTable<ev_shared>& e) { e.user(3, &ev_shared::shared_3); }

  private:
    void shared_3() {
        g_ran.push_back("shared 3");
        event_inherited();
    }
};
// C++ name lookup finds ev_shared::events from here and from ev_deeper too. Were shared_3 entered
// for both types, its event_inherited call on an ev_deeper would reach it again and log "shared 3"
// twice.
class ev_below : public ev_shared {};
class ev_deeper final : public ev_below {};

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<ev_top>("ev_top");
        eng::define_type<ev_middle, ev_top>("ev_middle");
        eng::define_type<ev_leaf, ev_middle>("ev_leaf");
        // The parent named is ev_top, the nearest defined type, because ev_shared is never
        // defined.
        eng::define_type<ev_below, ev_top>("ev_below");
        eng::define_type<ev_deeper, ev_below>("ev_deeper");
        g_ran.clear();
    }
    // Clears the log first, so the result holds only what this one event ran, nested and inherited
    // handlers included.
    std::vector<std::string> run_user(eng::Instance& i, int n) {
        g_ran.clear();
        i.event_user(n);
        return g_ran;
    }
    using Ran = std::vector<std::string>;
    eng::Runtime run;
};

TEST_F(Events, EachTypeOfAThreeLevelChainReachesTheNearestHandlerOfEachEvent) {
    auto* top = run.world.create<ev_top>(0, 0);
    auto* middle = run.world.create<ev_middle>(0, 0);
    auto* leaf = run.world.create<ev_leaf>(0, 0);
    EXPECT_EQ(run_user(*top, 1), (Ran{"top 1"}));
    EXPECT_EQ(run_user(*middle, 1), (Ran{"middle 1", "top 1"}));
    EXPECT_EQ(run_user(*middle, 2), (Ran{"top 2"}));
    EXPECT_EQ(run_user(*leaf, 0), (Ran{"top 0"}));
    EXPECT_EQ(run_user(*leaf, 1), (Ran{"middle 1", "top 1"}));
    EXPECT_EQ(run_user(*leaf, 2), (Ran{"leaf 2", "middle 1", "top 1", "top 2"}));
    EXPECT_EQ(run_user(*leaf, 5), (Ran{}));  // defined nowhere

    // Alarms are inherited one by one in the same way.
    leaf->alarm[0] = 1;
    // Both alarms run out in the single frame below. The leaf handles neither: alarm 0 goes to the
    // top, alarm 1 to the middle, which passes it on.
    leaf->alarm[1] = 1;
    g_ran.clear();
    run.frame();
    EXPECT_EQ(g_ran, (Ran{"top alarm 0", "middle alarm 1", "top alarm 1"}));
}

TEST_F(Events, InheritedCallsAreNoNewUserEvents) {
    auto* leaf = run.world.create<ev_leaf>(0, 0);
    std::vector<int> watched;
    run.world.set_user_event_watch([&](const eng::Instance&, int n) { watched.push_back(n); });
    leaf->event_user(2);
    // Four handlers run but only two events are raised, and 2 is reported before its handler
    // raises 1.
    EXPECT_EQ(watched, (std::vector<int>{2, 1}));
}

TEST_F(Events, AClassThatIsNoTypeLendsItsEventsToTheTypeBelowItOnce) {
    auto* below = run.world.create<ev_below>(0, 0);
    auto* deeper = run.world.create<ev_deeper>(0, 0);
    EXPECT_EQ(run_user(*below, 3), (Ran{"shared 3"}));
    EXPECT_EQ(run_user(*deeper, 3), (Ran{"shared 3"}));
    EXPECT_EQ(run_user(*deeper, 1), (Ran{"top 1"}));
}

}  // namespace
