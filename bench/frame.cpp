#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace {

class bn_actor final : public eng::Instance {
  public:
    eng::Real work = 0;
    int ticks = 0;

    static void events(eng::EventTable<bn_actor>& e) { e.user(1, &bn_actor::tick); }

  protected:
    void on_step() override { work += x * 0.5; }

  private:
    void tick() { ++ticks; }
};

// Runs the actors' logic tick as the game's frame clock does: one user event
// of every actor per tick.
class bn_clock final : public eng::Instance {
  protected:
    void on_step() override { world()->user_event_type(eng::type_of<bn_actor>(), 1); }
};

// One frame with 1,000 live instances that each run a step handler and a
// user event, and each run a looping timeline with a moment every step.
void BM_FrameWithAThousandInstances(benchmark::State& state) {
    eng::define_type<bn_actor>("bn_actor");
    eng::define_type<bn_clock>("bn_clock");
    eng::Runtime run;
    std::vector<eng::Moment> moments;
    for (int t = 0; t < 10; ++t)
        moments.push_back(
            {static_cast<eng::Real>(t), [](eng::Instance& i) { i.image_index += 1; }});
    run.timelines.define(0, "tl_bench", std::move(moments));
    eng::RoomDef room;
    room.number = 0;
    room.width = 100000;
    run.rooms.define(room);
    run.start();
    for (int i = 0; i < 1000; ++i) {
        auto* a = run.world.create<bn_actor>(i, 100);
        a->timeline_index = 0;
        a->timeline_running = true;
        a->timeline_loop = true;
        a->timeline_speed = 1;
    }
    run.world.create<bn_clock>(0, 0);
    for (auto _ : state) run.frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWithAThousandInstances)->Unit(benchmark::kMicrosecond);

}  // namespace
