// The game's benchmarks. Figures in the README come from here: `bench --benchmark_repetitions=5`.
#include <benchmark/benchmark.h>

#include "bullet_reference.h"

namespace {

void VehicleStepBullet(benchmark::State& state) {
    BulletReference world(1000, 0);
    for (auto _ : state) world.Step();
}
BENCHMARK(VehicleStepBullet)->Name("VehicleStep/bullet")->Unit(benchmark::kMicrosecond);

void ParkedStepBullet(benchmark::State& state) {
    BulletReference world(1000, 20);
    for (auto _ : state) world.Step();
}
BENCHMARK(ParkedStepBullet)->Name("ParkedStep/bullet")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
