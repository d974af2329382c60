#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace {

// 20,000 live particles stepped once and drawn into the headless recorder
// per frame: sparks with growth, wiggle, gravity, three colour and alpha
// stops, additive, fed by a stream that replaces the ones that die.
void BM_TwentyThousandParticlesSteppedAndDrawn(benchmark::State& state) {
    eng::Runtime run;
    eng::Particles& p = run.particles;
    const int ps = p.system_create();
    const int em = p.emitter_create(ps);
    const int pt = p.type_create();
    p.type_shape(pt, eng::PartShape::flare);
    p.type_size(pt, 0.2, 1, -0.001, 0.5);
    p.type_colour3(pt, 13172735, 33023, 255);
    p.type_alpha3(pt, 1, 1, 0);
    p.type_speed(pt, 1, 2, -0.002, 0.1);
    p.type_direction(pt, 0, 359, 0.5, 1);
    p.type_gravity(pt, 0.01, 90);
    p.type_orientation(pt, 0, 359, 2, 0, true);
    p.type_blend(pt, true);
    p.type_life(pt, 200, 200);
    p.emitter_region(em, 0, 800, 0, 480, eng::PartRegion::rectangle, eng::PartDistribution::linear);
    p.emitter_stream(em, pt, 100);
    p.system_update(ps, 200);  // 200 steps of 100: 20,000 alive from here on
    for (auto _ : state) {
        p.system_update(ps);
        run.recorder.begin_frame();
        p.system_draw(ps, run.gfx);
    }
    benchmark::DoNotOptimize(run.recorder.commands().size());
    state.counters["live"] = p.particle_count(ps);
    state.SetItemsProcessed(state.iterations() * p.particle_count(ps));
}
BENCHMARK(BM_TwentyThousandParticlesSteppedAndDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
