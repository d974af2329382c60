/*
 * Times eng::make_colour with a first argument that changes on every call.
 */
#include <benchmark/benchmark.h>

#include "engine/core/types.h"

static void BM_MakeColour(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(eng::make_colour(i++, 2, 3));
}
BENCHMARK(BM_MakeColour);
