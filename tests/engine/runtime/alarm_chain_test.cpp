/*
 * Pins down when an alarm fires that another alarm's handler armed in the same frame: in the next
 * frame, even though its higher number would still have its turn in this one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

// Alarm 0 arms alarm 1 "in 1 frame", alarm 1 arms alarm 0 again in 1 frame.
class ac_chain final : public eng::Instance {
  public:
    std::vector<std::string> fired;
    int rounds = 2;

    static void events(eng::EventTable<ac_chain>& e) {
        e.alarm(0, &ac_chain::alarm_0);
        e.alarm(1, &ac_chain::alarm_1);
    }

  private:
    void note(int n) {
        // The frame under way is not yet in frame_count(), so adding 1 numbers the frames from 1.
        fired.push_back(std::to_string(eng::rt().frame_count() + 1) + ":" + std::to_string(n));
    }
    void alarm_0() {
        note(0);
        alarm[1] = 1;
    }
    void alarm_1() {
        note(1);
        // With two rounds the second call arms nothing, so frames 5 and 6 of the run stay silent.
        if (--rounds > 0) alarm[0] = 1;
    }
};

TEST(AlarmChain, AnAlarmArmedByAnEarlierAlarmOfTheFrameWaitsForTheNextFrame) {
    eng::Runtime run;
    eng::define_type<ac_chain>("ac_chain");
    auto* c = run.world.create<ac_chain>(0, 0);
    c->alarm[0] = 1;
    run.run(6);
    EXPECT_EQ(c->fired, (std::vector<std::string>{"1:0", "2:1", "3:0", "4:1"}));
}

}  // namespace
