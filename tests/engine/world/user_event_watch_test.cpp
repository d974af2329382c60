/*
 * Exercises the world's user event watch: the callback records instance id, event number and
 * handler runs so far for type-wide and direct events, then the list is compared with what really
 * ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/world.h"

namespace {

class uw_thing final : public eng::Instance {
  public:
    int runs = 0;

    static void events(eng::EventTable<uw_thing>& e) {
        for (int n : {1, 2, 3, 7}) e.user(n, &uw_thing::ran);
    }

  private:
    void ran() { ++runs; }
};

TEST(UserEventWatch, SeesEveryPathBeforeTheHandlerAndNothingThatDoesNotRun) {
    eng::Runtime run;
    eng::define_type<uw_thing>("uw_thing");
    auto* a = run.world.create<uw_thing>(0, 0);
    auto* b = run.world.create<uw_thing>(0, 0);
    std::vector<std::string> seen;
    // Reading runs inside the watch shows the order: a's event 7 is noted as after 1, because only
    // event 3 had run by then.
    run.world.set_user_event_watch([&](const eng::Instance& i, int n) {
        seen.push_back(std::to_string(i.id()) + " " + std::to_string(n) + " after " +
                       std::to_string(static_cast<const uw_thing&>(i).runs));
    });
    run.world.user_event_type(eng::type_of<uw_thing>(), 3);
    a->event_user(7);
    run.world.deactivate(b->id());
    run.world.user_event(b->id(), 1);
    a->event_user(16);
    const std::string ida = std::to_string(a->id()), idb = std::to_string(b->id());
    EXPECT_EQ(seen, (std::vector<std::string>{ida + " 3 after 0", idb + " 3 after 0",
                                              ida + " 7 after 1"}));
    // An empty function removes the watch; event 2 still runs and brings runs to 3 (events 3, 7,
    // 2).
    run.world.set_user_event_watch({});
    a->event_user(2);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(a->runs, 3);
}

}  // namespace
