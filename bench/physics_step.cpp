// Steps the duel's reference physics scene (bench/DuelScene.h) through the engine layer. Compare
// with the bare-Bullet reference scene run in the same session (see bench/README.md).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/DuelScene.h"

namespace {

using duel_scene::DuelScene;
using engine::Time;

void BM_PhysicsStep(benchmark::State& state) {
  DuelScene scene;
  int k = 0;
  const long long before = Time::fixedStepCount();
  for (auto _ : state) scene.Frame(k++);
  const long long steps = Time::fixedStepCount() - before;
  state.counters["fixed_steps_per_frame"] = static_cast<double>(steps) / std::max(k, 1);
  state.counters["bodies"] = static_cast<double>(scene.dynamic.size());
}
BENCHMARK(BM_PhysicsStep)->Iterations(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
